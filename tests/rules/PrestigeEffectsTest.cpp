#include "core/Deck.h"
#include "core/Stat.h"
#include "effects/abilities/prestige/AddCursesAtDungeonStart.h"
#include "effects/abilities/prestige/ModifyGemBonus.h"
#include "engine/json/ObjectMapping.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/Companion.h"
#include "model/DungeonState.h"
#include "model/Effect.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Item.h"
#include "model/Monster.h"
#include "rules/DungeonUtil.h"
#include "rules/HeroUtil.h"
#include "rules/ShopUtil.h"
#include "rules/TileUtil.h"
#include "tests/support/SteppedRunFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

class PrestigeEffectsTest : public SteppedRunFixture
{
protected:
    void SetUp() override
    {
        SteppedRunFixture::SetUp();
        Meta().Hero = std::make_unique<Hero>();
        Meta().Hero->Hp = std::make_unique<Stat>(20);
        Meta().CurrentDungeonIndex = 0;
        Dungeon().DungeonDeck.Empty();
    }

    std::shared_ptr<Monster> MonsterOf(const std::string& id, int hp, bool isBoss = false)
    {
        auto monster = MakeTile<Monster>(id);
        monster->Hp = std::make_unique<Stat>(hp);
        monster->IsBoss = isBoss;
        return monster;
    }

    // The dungeon start as the rules play it: the level effects join the dungeon, then every
    // dungeon-wide effect hears the start, then the queued work plays out.
    void StartDungeonAt(int prestigeLevel)
    {
        Meta().PrestigeLevel = prestigeLevel;
        DungeonUtil::AddDungeonWideEffects();
        Effect::NotifyOnDungeonStarted();
        Settle();
    }

    static int CursesIn(const Deck<Tile>& deck)
    {
        const auto cards = deck.CardsReadOnly();
        return static_cast<int>(std::count_if(cards.begin(), cards.end(),
                                              [](const auto& card) { return card->IsCurse; }));
    }
};

TEST_F(PrestigeEffectsTest, TheHardestLevelStacksEveryRuleOnAWarriorsFirstDungeon)
{
    auto firstBoss = MonsterOf("Dragon", 45, true);
    auto secondBoss = MonsterOf("GhostKing", 70, true);
    auto goblin = MonsterOf("Goblin", 10);
    auto onBoard = Place(MonsterOf("Rat", 5), 4);
    Dungeon().DungeonDeck.AddCard(firstBoss);
    Dungeon().DungeonDeck.AddCard(goblin);
    Dungeon().DungeonDeck.AddCard(secondBoss);
    auto sword = MakeTile<Item>("Sword");
    Meta().PrestigeLevel = 0;
    const int plainPrice = ShopUtil::CostForTile(*sword);
    const int plainHeal = HeroUtil::HealthFromDiscard(sword.get());

    StartDungeonAt(8);

    EXPECT_EQ(TheHero().MaxHp(), 18) << "two hit points of maximum lost";
    EXPECT_EQ(TheHero().CurrentHp(), 9) << "and half of what is left to start with";
    EXPECT_EQ(CursesIn(Meta().HeroDeck), 4) << "two rounds of two curses";
    EXPECT_EQ(CursesIn(Dungeon().DungeonDeck), 4);
    EXPECT_EQ(firstBoss->MaxHp(), 55) << "+1 first, then a fifth of 46, truncated";
    EXPECT_EQ(firstBoss->CurrentHp(), 55);
    EXPECT_EQ(secondBoss->MaxHp(), 85);
    EXPECT_EQ(goblin->MaxHp(), 11);
    EXPECT_EQ(onBoard->MaxHp(), 6);
    EXPECT_EQ(onBoard->CurrentHp(), 6);
    EXPECT_EQ(ShopUtil::CostForTile(*sword), plainPrice + 5);
    EXPECT_EQ(HeroUtil::HealthFromDiscard(sword.get()), std::max(0, plainHeal - 1));
}

TEST_F(PrestigeEffectsTest, TheNecromancerAndThePriestLoseADeckSlotInsteadOfOneLevelsRule)
{
    struct Case
    {
        HeroClass heroClass;
        int level;
        int maxHp;
        int curses;
        int deckSlotsLost;
    };
    for (const Case c :
         {Case{HeroClass::necromancer, 1, 20, 0, 1}, Case{HeroClass::warrior, 1, 18, 0, 0},
          Case{HeroClass::priest, 3, 18, 0, 1}, Case{HeroClass::warrior, 3, 18, 2, 0},
          Case{HeroClass::priest, 5, 18, 0, 1}, Case{HeroClass::priest, 7, 18, 2, 1}})
    {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.heroClass)) + " at " +
                     std::to_string(c.level));
        Dungeon().GlobalEffects.clear();
        Meta().HeroDeck.Empty();
        TheHero().Hp = std::make_unique<Stat>(20);
        TheHero().HeroClass = c.heroClass;
        Meta().Hero->HeroClass = c.heroClass;
        Meta().PrestigeLevel = 0;
        const int plainDeck = HeroUtil::MaxDeckSize(&TheHero());
        StartDungeonAt(c.level);
        EXPECT_EQ(TheHero().MaxHp(), c.maxHp);
        if (c.level < 6)
        {
            EXPECT_EQ(TheHero().CurrentHp(), c.maxHp) << "at full health";
        }
        EXPECT_EQ(CursesIn(Meta().HeroDeck), c.curses);
        EXPECT_EQ(HeroUtil::MaxDeckSize(&TheHero()), plainDeck - c.deckSlotsLost);
    }
}

TEST_F(PrestigeEffectsTest, AResumedFirstDungeonDoesNotAddItsCursesTwice)
{
    StartDungeonAt(3);
    ASSERT_EQ(CursesIn(Meta().HeroDeck), 2);
    Effect::NotifyOnDungeonStarted();
    Settle();
    EXPECT_EQ(CursesIn(Meta().HeroDeck), 2);

    Meta().CurrentDungeonIndex = 1;
    Dungeon().GlobalEffects.clear();
    StartDungeonAt(7);
    EXPECT_EQ(CursesIn(Meta().HeroDeck), 2) << "only the first dungeon brings curses";
}

// Each curse is shuffled into the dungeon deck as it comes, before the next one is drawn, so a
// seeded run deals its first dungeon in that order; the first card stays on top.
TEST_F(PrestigeEffectsTest, EachCurseIsShuffledIntoTheDungeonDeckBeforeTheNextIsDrawn)
{
    for (const char* id : {"First", "B", "C", "D", "E", "F", "G"})
    {
        Dungeon().DungeonDeck.AddCard(MakeTile<Item>(id));
    }
    Meta().Rng = engine::Random(2024);
    engine::Random replay = Meta().Rng;
    std::vector<std::shared_ptr<Tile>> expected(Dungeon().DungeonDeck.CardsReadOnly().begin(),
                                                Dungeon().DungeonDeck.CardsReadOnly().end());
    Deck<Tile> expectedDeck;
    for (const auto& card : expected)
    {
        expectedDeck.AddCard(card);
    }
    for (int i = 0; i < 2; ++i)
    {
        const auto curse = TileUtil::RandomCurse(&replay);
        ASSERT_NE(curse, nullptr);
        expectedDeck.AddCard(curse);
        expectedDeck.Shuffle(true, replay);
    }

    AddCursesAtDungeonStart curses(0, 2);
    curses.DungeonStartedAction();

    std::vector<std::string> dealt;
    for (const auto& card : Dungeon().DungeonDeck.CardsReadOnly())
    {
        dealt.push_back(card->Id);
    }
    std::vector<std::string> replayed;
    for (const auto& card : expectedDeck.CardsReadOnly())
    {
        replayed.push_back(card->Id);
    }
    EXPECT_EQ(dealt, replayed);
    EXPECT_EQ(dealt.front(), "First");
    EXPECT_EQ(CursesIn(Meta().HeroDeck), 2);
}

TEST_F(PrestigeEffectsTest, ACompanionInTheBeltStartsAtIntegerHalfOfItsLoweredMaximum)
{
    struct Case
    {
        int maxHp;
        int expectedMax;
        int expectedHp;
    };
    for (const Case c : {Case{9, 7, 3}, Case{10, 8, 4}})
    {
        SCOPED_TRACE(c.maxHp);
        Dungeon().GlobalEffects.clear();
        auto companion = MakeTile<Companion>("VidoMinion");
        companion->Hp = std::make_unique<Stat>(c.maxHp);
        Carry(companion, 0);
        StartDungeonAt(6);
        EXPECT_EQ(companion->MaxHp(), c.expectedMax);
        EXPECT_EQ(companion->CurrentHp(), c.expectedHp);
        TheBelt().SetTileAt(0, nullptr);
    }
}

TEST_F(PrestigeEffectsTest, TheGemBonusRuleShiftsTheBonusAndKeepsItsAmountThroughASave)
{
    std::shared_ptr<Effect> lower = std::make_shared<ModifyGemBonus>(-3);
    ASSERT_TRUE(lower->ModifyBaseGemBonusForDungeonFunc);
    EXPECT_EQ(lower->ModifyBaseGemBonusForDungeonFunc(10), 7);

    std::shared_ptr<Effect> loaded;
    engine::FromJsonText(engine::ToJsonText(lower), loaded);
    ASSERT_NE(dynamic_cast<ModifyGemBonus*>(loaded.get()), nullptr);
    ASSERT_TRUE(loaded->ModifyBaseGemBonusForDungeonFunc) << "a loaded rule answers too";
    EXPECT_EQ(loaded->ModifyBaseGemBonusForDungeonFunc(10), 7);
}

} // namespace
} // namespace game::testing
