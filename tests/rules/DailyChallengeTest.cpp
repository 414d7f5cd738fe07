/*
 * Checks the daily challenge in two stages: how a date becomes a seed that picks a modifier, boss
 * mode and hero, and what each modifier then does to a run. The first stage needs no run and works
 * on plain seeds. The second applies modifiers to a journey of nine dungeons and reads the result
 * from the journey and from Meta(), the state of the run that the fixture supplies. Expected
 * names, gems and card counts are written out, so a change in the choice or in a deck shows up as
 * a failed case.
 */
#include "model/DailyChallenge.h"

#include "content/TileFactory.h"
#include "effects/abilities/modifiers/SetStartingDeck.h"
#include "engine/DateTime.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/GameState.h"
#include "model/Journey.h"
#include "model/Monster.h"
#include "model/Reward.h"
#include "model/SubDungeon.h"
#include "profile/DailyChallengeApiClient.h"
#include "rules/DailyChallengeUtil.h"
#include "rules/RunModifiers.h"
#include "tests/support/RunFixture.h"
#include "text/strings/Challenge.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace game
{
namespace
{

using testing::MakeTile;

// The seed is the date written as one number, year * 10000 + month * 100 + day, so 18 December
// 2026 gives 20261218.
struct DayCase
{
    int year;
    int month;
    int day;
    int expectedSeed;
    const char* expectedModifier;
    bool expectedBossMode;
    HeroClass expectedHero;
};

// Every player's client must choose the same for a day, so these are fixed for good.
TEST(DailyChallengeUtilTest, EachDateGivesEveryoneTheSameModifierBossModeAndHero)
{
    const DayCase cases[] = {
        {2026, 12, 18, 20261218, "ReapersCurse", false, HeroClass::rogue},
        {2026, 10, 31, 20261031, "ReapersCurse", false, HeroClass::mage},
        {2027, 1, 1, 20270101, "PiratesBooty", true, HeroClass::rogue},
        {2027, 2, 14, 20270214, "Pauper", true, HeroClass::warrior},
        {2027, 3, 5, 20270305, "SealedDeck", false, HeroClass::necromancer},
        {2027, 6, 30, 20270630, "Archmage", true, HeroClass::mage},
        {2027, 7, 7, 20270707, "BossRush", true, HeroClass::priest},
        {2028, 2, 29, 20280229, "Baron", true, HeroClass::warrior},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.expectedSeed);
        const auto date = engine::DateTime::FromParts(c.year, c.month, c.day);
        // The date is optional, so this has to stop the test before the value is read below.
        ASSERT_TRUE(date.has_value());
        const int seed = DailyChallengeUtil::DateToSeed(*date);
        EXPECT_EQ(seed, c.expectedSeed);
        const auto challenge = DailyChallengeUtil::GetChallengeForSeed(seed);
        const DailyChallenge& chosen = *challenge;
        const std::string name = typeid(chosen).name();
        // The text that typeid gives differs between compilers and may be mangled, so the class
        // name is searched for within it. Going through the reference makes typeid report the
        // derived class.
        EXPECT_NE(name.find(c.expectedModifier), std::string::npos) << name;
        EXPECT_EQ(challenge->UseBossMode, c.expectedBossMode);
        // The challenge is passed along with the seed because it can narrow the classes: Archmage
        // leaves just the mage.
        EXPECT_EQ(DailyChallengeUtil::HeroForSeed(*challenge, seed), c.expectedHero);
    }
}

struct SeedCase
{
    const char* name;
    int seed;
    const char* expectedModifier;
};

// The override is a running total and each call adds to it: 3 - 1 = 2 is the shift measured.
TEST(DailyChallengeUtilTest, TheSeedOverrideShiftsTodaysSeedByEveryDeltaAdded)
{
    const int plain = DailyChallengeUtil::TodaysSeed();
    DailyChallengeApiClient::UpdateSeedgOverride(3);
    DailyChallengeApiClient::UpdateSeedgOverride(-1);
    const int shifted = DailyChallengeUtil::TodaysSeed();
    // Brings the shared total back to 3 - 1 - 2 = 0, so that later tests see unshifted seeds. The
    // shifted seed must be read before this.
    DailyChallengeApiClient::UpdateSeedgOverride(-2);
    EXPECT_EQ(shifted, plain + 2);
    EXPECT_EQ(DailyChallengeApiClient::SeedOverride(), 0);
}

// Halloween is recognised by the last four digits, 1031, after any shift: 20261031 + 1 ends in
// 1032 and is an ordinary seed. In C++ the remainder of a negative number is not positive, so -3
// needs adjusting before it can pick from a list, and -1031 has to match without its sign.
TEST(DailyChallengeUtilTest, TheLastFourDigitsOfHalloweenAndNegativeSeedsStillChoose)
{
    const SeedCase cases[] = {
        {"any year's 31 October", 20991031, "ReapersCurse"},
        {"Halloween shifted by an offset of 1 is not", 20261031 + 1, "UnidentifiedLoot"},
        {"a negative seed counts from below", -3, "BossRush"},
        {"a negative Halloween", -1031, "ReapersCurse"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto challenge = DailyChallengeUtil::GetChallengeForSeed(c.seed);
        const DailyChallenge& chosen = *challenge;
        const std::string name = typeid(chosen).name();
        EXPECT_NE(name.find(c.expectedModifier), std::string::npos) << name;
    }
}

TEST(DailyChallengeUtilTest, BossModeIsDrawnOnlyForModifiersThatSupportIt)
{
    // The seeds need not be real dates. Their last four digits run from 0000 to 0199 and never
    // reach 1031, so a ReapersCurse found here was drawn like the others and not by the Halloween
    // rule.
    for (int seed = 20270000; seed < 20270200; ++seed)
    {
        const auto challenge = DailyChallengeUtil::GetChallengeForSeed(seed);
        // Modifiers other than these two may go either way and are not checked.
        if (dynamic_cast<const ReapersCurse*>(challenge.get()) != nullptr)
        {
            EXPECT_FALSE(challenge->UseBossMode) << seed;
        }
        if (dynamic_cast<const BossRush*>(challenge.get()) != nullptr)
        {
            EXPECT_TRUE(challenge->UseBossMode) << seed;
        }
    }
}

// Asking twice with the same seed must give the same class, so the choice may depend on nothing
// but its arguments.
TEST(DailyChallengeUtilTest, SecondHeroIsNeverTheFirstAndIsFixedBySeed)
{
    const Pauper pauper;
    for (int seed = 0; seed < 200; ++seed)
    {
        const HeroClass second = DailyChallengeUtil::RandomHeroDifferentThanSelectedHero(
            HeroClass::priest, pauper, seed);
        EXPECT_NE(second, HeroClass::priest) << seed;
        EXPECT_EQ(second, DailyChallengeUtil::RandomHeroDifferentThanSelectedHero(HeroClass::priest,
                                                                                  pauper, seed));
    }
    const Archmage mageOnly;
    EXPECT_EQ(DailyChallengeUtil::RandomHeroDifferentThanSelectedHero(HeroClass::mage, mageOnly, 7),
              HeroClass::mage)
        << "with no other class to choose, the hero stays";
}

// Built on the run fixture because the modifiers also write gems, progress and cards to Meta(),
// besides changing the journey they are given.
class RunModifierTest : public testing::RunFixture
{
protected:
    // A journey of nine dungeons, each with a treasure and a perk reward; the last holds a boss.
    std::unique_ptr<Journey> NineDungeons()
    {
        auto journey = std::make_unique<Journey>();
        for (int tier = 0; tier < 9; ++tier)
        {
            auto dungeon = std::make_unique<SubDungeon>();
            // The name keeps the dungeon's first position, so a test can tell which ones are left
            // after some are removed.
            dungeon->Name = "D" + std::to_string(tier);
            dungeon->Tier = tier;
            // The order matters: tests find the treasure at index 0 and the perk reward at index
            // 1.
            dungeon->Rewards.push_back(std::make_unique<LocationTreasure>(tier));
            dungeon->Rewards.push_back(std::make_unique<Academy>());
            journey->Dungeons.push_back(std::move(dungeon));
        }
        return journey;
    }
    static std::vector<std::string> Names(const Journey& journey)
    {
        std::vector<std::string> names;
        for (const auto& dungeon : journey.Dungeons)
        {
            names.push_back(dungeon->Name);
        }
        return names;
    }
};

TEST_F(RunModifierTest, BossModeKeepsFiveDungeonsAndStartsAtTheSecond)
{
    auto journey = NineDungeons();
    // The plain base class is enough, since boss mode is its own work and not that of one
    // modifier.
    DailyChallenge modifier;
    modifier.UseBossMode = true;
    modifier.ModifyJourney(*journey);
    EXPECT_EQ(Names(*journey), (std::vector<std::string>{"D0", "D2", "D5", "D7", "D8"}));
    EXPECT_TRUE(journey->Dungeons[0]->IsCompleted);
    EXPECT_EQ(Meta().Gems(), 90);
    // The first dungeon counts as done, so the run stands at index 1 with one completed.
    EXPECT_EQ(Meta().CurrentDungeonIndex, 1);
    EXPECT_EQ(Meta().DungeonsCompleted, 1);
    EXPECT_EQ(CurrentRun::Dungeon(), nullptr) << "the run waits between dungeons";
    // The counts add up to 18, the two rewards of each of the nine dungeons, so none is lost with
    // the removed ones. They fit each kept dungeon taking over those dropped right after it: D0
    // with D1 has 4, D2 with D3 and D4 has 6, D5 with D6 has 4.
    const std::size_t expectedRewards[] = {4, 6, 4, 2, 2};
    for (std::size_t i = 0; i < journey->Dungeons.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(journey->Dungeons[i]->Rewards.size(), expectedRewards[i]);
    }
}

TEST_F(RunModifierTest, PerkOnlyModifiersKeepOnlyThePerkRewards)
{
    auto journey = NineDungeons();
    Archmage().ModifyJourney(*journey);
    for (const auto& dungeon : journey->Dungeons)
    {
        // Stops the test before front() is called on an empty list.
        ASSERT_EQ(dungeon->Rewards.size(), 1u);
        EXPECT_EQ(dungeon->Rewards.front()->Id, Academy::ID);
    }
}

TEST_F(RunModifierTest, TreasureModifiersAddTheirCardsPerPerkReward)
{
    // Any id builds a blank tile, so the test needs no real card content. The builder sets no id
    // itself, so the ids read back below must be put on the card after it has run.
    TileFactory::SetBuilderLookup([](const std::string&) -> TileFactory::Builder
                                  { return [] { return std::make_shared<Tile>(); }; });
    auto journey = NineDungeons();
    // A second perk reward, so that the number of cards can be seen to follow the number of perk
    // rewards; the dungeon used for Archmage keeps its one.
    journey->Dungeons[1]->Rewards.push_back(std::make_unique<Academy>());
    const auto deckIds = [this]
    {
        std::vector<std::string> ids;
        for (const auto& card : Meta().HeroDeck.Cards())
        {
            ids.push_back(card->Id);
        }
        return ids;
    };
    // Called without ModifyJourney, so the dungeon still has its treasure next to the perk reward.
    Archmage().AfterDungeonCompleted(*journey->Dungeons[2], 2);
    EXPECT_EQ(deckIds(), (std::vector<std::string>{"GoldChest", "ArchmagesOpus"}));
    // Without this the second list would start with the two cards that Archmage added.
    Meta().HeroDeck.Empty();
    PiratesBooty().AfterDungeonCompleted(*journey->Dungeons[1], 1);
    EXPECT_EQ(deckIds(), (std::vector<std::string>{"TreasureChest", "PirateLockbox",
                                                   "PirateLockbox", "PirateLockbox"}));
}

// Two dungeons are completed, so the run goes on at index 2. The second one ends with three
// rewards: its own two and the added treasure.
TEST_F(RunModifierTest, BaronSkipsTheBosslessOpeningDungeonsWithGems)
{
    auto journey = NineDungeons();
    Baron().ModifyJourney(*journey);
    EXPECT_TRUE(journey->Dungeons[0]->IsCompleted);
    EXPECT_TRUE(journey->Dungeons[1]->IsCompleted);
    EXPECT_EQ(journey->Dungeons[1]->Rewards.size(), 3u) << "a treasure joins the second dungeon";
    EXPECT_EQ(Meta().CurrentDungeonIndex, 2);
    EXPECT_EQ(Meta().Gems(), 120);
}

TEST_F(RunModifierTest, SealedDeckStartsAfterTheFirstDungeonAndReapersCurseKeepsOnlyTheSpire)
{
    {
        SCOPED_TRACE("sealed deck");
        auto journey = NineDungeons();
        SealedDeck().ModifyJourney(*journey);
        ASSERT_EQ(journey->Dungeons.size(), 9u);
        const SubDungeon& first = *journey->Dungeons[0];
        EXPECT_TRUE(first.IsCompleted);
        // The rewards are closed along with the dungeon, so the treasure and the perk of a skipped
        // dungeon are not left open.
        EXPECT_TRUE(first.Rewards[0]->IsCompleted);
        EXPECT_TRUE(first.Rewards[1]->IsCompleted);
        EXPECT_FALSE(journey->Dungeons[1]->IsCompleted);
        EXPECT_EQ(Meta().CurrentDungeonIndex, 1);
        EXPECT_EQ(Meta().DungeonsCompleted, 1);
        EXPECT_EQ(CurrentRun::Dungeon(), nullptr) << "the run waits between dungeons";
    }
    {
        SCOPED_TRACE("reaper's curse");
        auto journey = NineDungeons();
        // Gives the deck a card to lose; with an empty deck the count of 0 below would hold even
        // if nothing had been cleared.
        journey->Dungeons[0]->Deck.AddCard(std::make_shared<Monster>());
        // The sealed deck block above left both values at 1 in the same Meta(), so they are set
        // back before the next modifier runs.
        Meta().CurrentDungeonIndex = 0;
        Meta().DungeonsCompleted = 0;
        ReapersCurse().ModifyJourney(*journey);
        ASSERT_EQ(journey->Dungeons.size(), 1u);
        const SubDungeon& spire = *journey->Dungeons[0];
        EXPECT_EQ(spire.Deck.TotalCount(), 0);
        EXPECT_EQ(spire.Name, StringResource::Challenge::ReapersSpire);
        EXPECT_EQ(spire.Description, StringResource::Challenge::ReapersSpireDescription);
        // Unlike the other modifiers here, this one skips nothing: the single dungeon is still to
        // be played and the index stays at 0.
        EXPECT_FALSE(spire.IsCompleted);
        EXPECT_EQ(Meta().CurrentDungeonIndex, 0);
    }
}

// The expected decks hold 10 cards normally and 14 in boss mode: Archmage goes from 2 + 2 + 4 + 2
// to 2 + 3 + 7 + 2, PiratesBooty from 3 + 7 to 4 + 10.
TEST_F(RunModifierTest, TreasureModifiersStartWithTheirOwnDecksLargerInBossMode)
{
    using Counts = std::map<std::string, int>;
    struct Case
    {
        const char* name;
        // A factory and not a finished object, so that each case makes its own modifier and can
        // set boss mode on it.
        std::function<std::unique_ptr<DailyChallenge>()> make;
        bool bossMode;
        Counts expected;
    };
    const Case cases[] = {
        {"archmage",
         [] { return std::make_unique<Archmage>(); },
         false,
         {{"TreasureChest", 2}, {"GoldChest", 2}, {"ArchmagesOpus", 4}, {"LuckyAce", 2}}},
        {"archmage in boss mode",
         [] { return std::make_unique<Archmage>(); },
         true,
         {{"TreasureChest", 2}, {"GoldChest", 3}, {"ArchmagesOpus", 7}, {"LuckyAce", 2}}},
        {"pirate's booty",
         [] { return std::make_unique<PiratesBooty>(); },
         false,
         {{"TreasureChest", 3}, {"PirateLockbox", 7}}},
        {"pirate's booty in boss mode",
         [] { return std::make_unique<PiratesBooty>(); },
         true,
         {{"TreasureChest", 4}, {"PirateLockbox", 10}}},
        {"dungeon crawler", [] { return std::make_unique<DungeonCrawler>(); }, false, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto modifier = c.make();
        // Must be set before GetMods() is called, because the deck it returns depends on it.
        modifier->UseBossMode = c.bossMode;
        int decks = 0;
        Counts counts;
        for (const auto& effect : modifier->GetMods())
        {
            if (const auto* deck = dynamic_cast<const SetStartingDeck*>(effect.get()))
            {
                ++decks;
                for (const std::string& id : deck->TileIds)
                {
                    // A missing id starts at 0, so repeated ids add up, and the order of the cards
                    // in the deck does not matter.
                    ++counts[id];
                }
            }
        }
        // The number of decks is checked apart from the cards, because DungeonCrawler expects one
        // deck with no cards in it, and the counts alone could not tell that from having no deck
        // at all.
        EXPECT_EQ(decks, 1);
        EXPECT_EQ(counts, c.expected);
    }
}

} // namespace
} // namespace game
