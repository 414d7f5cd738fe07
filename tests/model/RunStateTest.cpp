#include "content/Dungeons.h"
#include "core/Deck.h"
#include "core/RunGenerator.h"
#include "engine/Random.h"
#include "model/BattleState.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/GameMode.h"
#include "model/GameState.h"
#include "model/Injector.h"
#include "model/Journey.h"
#include "model/Reward.h"
#include "model/Seeds.h"
#include "model/SubDungeon.h"
#include "model/Trait.h"
#include "tests/support/RunFixture.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace game
{
namespace
{

using testing::MakeTile;
using testing::SpyEffect;

std::vector<std::int32_t> Draw(engine::Random& random, int count)
{
    std::vector<std::int32_t> values;
    for (int i = 0; i < count; ++i)
    {
        values.push_back(random.Next());
    }
    return values;
}

class RunStateTest : public testing::RunFixture
{
protected:
    // A factory a test installs would otherwise feed every later run of the process.
    void TearDown() override
    {
        CurrentRun::SetFastAnimationsAmbienceFactory({});
        RunFixture::TearDown();
    }
};

TEST_F(RunStateTest, ANewRunDrawsFromAGeneratorSeededWithItsSeed)
{
    EXPECT_GE(Meta().Seed, 0);
    EXPECT_EQ(RunGenerator(), &Meta().Rng) << "decks and rules draw from the run's generator";
    engine::Random replay(Meta().Seed);
    EXPECT_EQ(Draw(Meta().Rng, 5), Draw(replay, 5));

    Deck<Tile> deck;
    for (int i = 0; i < 8; ++i)
    {
        deck.AddCard(MakeTile("Card" + std::to_string(i)));
    }
    Deck<Tile> copy;
    copy.AddCards(deck.Cards());
    deck.Shuffle(false);
    copy.Shuffle(false, replay);
    EXPECT_EQ(deck.Cards(), copy.Cards());
}

TEST_F(RunStateTest, ANewRunHoldsTheNarratorsVoiceLinesOnce)
{
    testing::ResetProcessState();
    int installs = 0;
    GameState::SetVoiceLineInstaller(
        [&](GameState& state)
        {
            ++installs;
            for (int i = 0; i < 9; ++i)
            {
                state.AddGlobalEffect(std::make_shared<SpyEffect>("voice", nullptr));
            }
        });
    auto ambience = std::make_shared<SpyEffect>("ambience", nullptr);
    CurrentRun::SetFastAnimationsAmbienceFactory([ambience] { return ambience; });

    CurrentRun::Init(std::make_unique<DungeonState>(), std::make_unique<GameState>());
    EXPECT_EQ(installs, 1);
    ASSERT_EQ(Meta().GlobalEffectsReadOnly().size(), 10u);
    EXPECT_EQ(Meta().GlobalEffectsReadOnly().back(), ambience);
    EXPECT_NE(Dungeon().Belt, nullptr);
    EXPECT_NE(Dungeon().Board, nullptr);
}

TEST_F(RunStateTest, EachDungeonBeginsWithFreshStateAndDropsTheOldListeners)
{
    int heard = 0;
    DungeonState* first = &Dungeon();
    first->CoinsUpdated.Subscribe([&](int) { ++heard; });
    CurrentRun::BeginNewDungeon();
    EXPECT_NE(&Dungeon(), first);
    EXPECT_TRUE(Dungeon().Board->Tiles.empty()) << "the board waits for its population";
    EXPECT_EQ(Dungeon().Belt->FindFirstEmptySlot(), 0);
    EXPECT_NE(CurrentRun::Meta(), nullptr) << "the run goes on";

    CurrentRun::ClearDungeonState();
    EXPECT_EQ(CurrentRun::Meta(), nullptr);
    EXPECT_EQ(CurrentRun::Dungeon(), nullptr);
    EXPECT_EQ(RunGenerator(), nullptr);
    Deck<Tile> deck;
    EXPECT_THROW(deck.Shuffle(false), std::logic_error);
    EXPECT_EQ(heard, 0);
}

TEST_F(RunStateTest, GoldStopsAtZeroButEffectsHearTheChangeAsked)
{
    Dungeon().Gold = 3;
    std::vector<int> totals;
    std::vector<int> changes;
    Dungeon().CoinsUpdated.Subscribe([&](int total) { totals.push_back(total); });
    auto listener = std::make_shared<SpyEffect>("listener", nullptr);
    listener->OnGoldUpdatedAction = [&](int change) { changes.push_back(change); };
    Meta().AddGlobalEffect(listener);

    Dungeon().UpdateGold(-5);
    EXPECT_EQ(Dungeon().Gold, 0);
    EXPECT_EQ(totals, (std::vector<int>{0}));
    EXPECT_EQ(changes, (std::vector<int>{-5}));
    Dungeon().UpdateGold(std::numeric_limits<int>::max());
    Dungeon().UpdateGold(1);
    EXPECT_EQ(Dungeon().Gold, std::numeric_limits<int>::max()) << "no overflow past the top";
}

TEST_F(RunStateTest, GemsHaveNoFloorAndOnlyGainsCountAsEarned)
{
    std::vector<int> totals;
    Meta().GemsUpdated.Subscribe([&](int total) { totals.push_back(total); });
    Meta().SetGems(5);
    Meta().UpdateGems(-10);
    EXPECT_EQ(Meta().Gems(), -5);
    EXPECT_EQ(Meta().TotalGemsEarned(), 0);
    Meta().UpdateGems(7);
    EXPECT_EQ(Meta().Gems(), 2);
    EXPECT_EQ(Meta().TotalGemsEarned(), 7);
    EXPECT_EQ(totals, (std::vector<int>{5, -5, 2}));
    Meta().SetGems(std::numeric_limits<int>::max());
    Meta().UpdateGems(1);
    EXPECT_EQ(Meta().Gems(), std::numeric_limits<int>::max());
}

TEST_F(RunStateTest, RemovingAnOfferedPerkRemovesOnlyTheFirstWithItsId)
{
    auto& offered = Meta().GetAvailablePerks();
    for (const char* id : {"Sturdy", "Rich", "Sturdy"})
    {
        auto perk = std::make_shared<Trait>();
        perk->Id = id;
        offered.push_back(perk);
    }
    auto third = offered[2];
    Trait sturdy;
    sturdy.Id = "Sturdy";
    Meta().RemovePerkFromAvailableList(sturdy);
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered[1], third);
    Trait missing;
    missing.Id = "Missing";
    Meta().RemovePerkFromAvailableList(missing);
    EXPECT_EQ(offered.size(), 2u);
}

TEST_F(RunStateTest, TheCurrentDungeonExistsOnlyWithinTheJourney)
{
    EXPECT_EQ(Meta().CurrentDungeon(), nullptr);
    EXPECT_FALSE(Meta().IsRunActive());
    Meta().CurrentJourney = std::make_unique<Journey>();
    Meta().CurrentJourney->Dungeons.push_back(std::make_unique<SubDungeon>());
    EXPECT_TRUE(Meta().IsRunActive());
    EXPECT_EQ(Meta().CurrentDungeon(), Meta().CurrentJourney->Dungeons[0].get());
    Meta().CurrentDungeonIndex = 1;
    EXPECT_EQ(Meta().CurrentDungeon(), nullptr) << "past the end of the journey";
}

TEST_F(RunStateTest, ASavedGeneratorContinuesWhereItStopped)
{
    Draw(Meta().Rng, 3);
    Meta().OnBeforeSerialize();
    const auto expected = Draw(Meta().Rng, 4);
    Meta().OnAfterDeserialize();
    EXPECT_EQ(Draw(Meta().Rng, 4), expected);

    Meta().SetSerializedRng({});
    Meta().OnAfterDeserialize();
    engine::Random fromSeed(Meta().Seed);
    EXPECT_EQ(Draw(Meta().Rng, 4), Draw(fromSeed, 4))
        << "without saved bytes the sequence restarts from the seed";

    Meta().SetSerializedRng({1, 2, 3});
    EXPECT_THROW(Meta().OnAfterDeserialize(), engine::RandomStateError);
}

TEST_F(RunStateTest, AStandardRunRebuildsItsJourneyFromTheCatalogue)
{
    Dungeons::SetBuilderLookup(
        [](const std::string& id) -> Dungeons::Builder
        {
            if (id != "GoblinDen" && id != "Crypt")
            {
                return {};
            }
            return [id]
            {
                auto dungeon = std::make_unique<SubDungeon>();
                dungeon->Name = "Catalogue " + id;
                dungeon->Tier = 3;
                return dungeon;
            };
        });
    Meta().GameMode = std::make_unique<GameModeZozedirudu>();
    Meta().CurrentJourney = std::make_unique<Journey>();
    for (const char* id : {"GoblinDen", "Crypt"})
    {
        auto saved = std::make_unique<SubDungeon>();
        saved->Id = id;
        Meta().CurrentJourney->Dungeons.push_back(std::move(saved));
    }
    Meta().CurrentJourney->Dungeons[0]->IsCompleted = true;
    auto reward = std::make_unique<Reward>();
    Reward* savedReward = reward.get();
    Meta().CurrentJourney->Dungeons[1]->Rewards.push_back(std::move(reward));

    Meta().OnAfterDeserialize();
    const Journey& journey = *Meta().CurrentJourney;
    EXPECT_EQ(journey.Id, "Zozedirudu");
    ASSERT_EQ(journey.Dungeons.size(), 2u);
    EXPECT_EQ(journey.Dungeons[0]->Name, "Catalogue GoblinDen");
    EXPECT_TRUE(journey.Dungeons[0]->IsCompleted);
    EXPECT_EQ(journey.Dungeons[1]->Tier, 3);
    ASSERT_EQ(journey.Dungeons[1]->Rewards.size(), 1u);
    EXPECT_EQ(journey.Dungeons[1]->Rewards[0].get(), savedReward);
}

TEST_F(RunStateTest, AnUnknownSavedDungeonFailsTheLoadAndChangesNothing)
{
    Meta().GameMode = std::make_unique<GameModeZozedirudu>();
    Meta().CurrentJourney = std::make_unique<Journey>();
    auto saved = std::make_unique<SubDungeon>();
    saved->Id = "Nowhere";
    saved->Rewards.push_back(std::make_unique<Reward>());
    Meta().CurrentJourney->Dungeons.push_back(std::move(saved));
    Journey* before = Meta().CurrentJourney.get();
    EXPECT_THROW(Meta().OnAfterDeserialize(), std::runtime_error);
    EXPECT_EQ(Meta().CurrentJourney.get(), before);
    EXPECT_EQ(before->Dungeons[0]->Rewards.size(), 1u);
}

TEST(InjectorWithoutARunTest, ServesStandAloneDefaults)
{
    testing::ResetProcessState();
    EXPECT_EQ(Injector::Gems(), 35);
    EXPECT_EQ(Injector::MaxHeroDeckSize(), 20);
    EXPECT_EQ(Injector::CurrentShopViewModel(), nullptr);
    Belt& belt = Injector::Belt();
    belt.SetTileAt(0, MakeTile());
    EXPECT_EQ(Injector::Belt().FindFirstEmptySlot(), 0) << "each read is a fresh empty belt";
    EXPECT_EQ(&Injector::Belt(), &belt) << "without invalidating an earlier reference";
}

TEST(SeedsTest, SeedsAddWithWrapAroundAndReduceByFloorMod)
{
    constexpr std::int32_t top = std::numeric_limits<std::int32_t>::max();
    EXPECT_EQ(Seeds::Add({top, 1}), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(Seeds::Add({top, 2, 100000}), std::numeric_limits<std::int32_t>::min() + 100001);
    EXPECT_EQ(Seeds::Add({5, -3, 100000}), 100002);
    EXPECT_EQ(Seeds::FloorMod(-7, 3), 2);
    EXPECT_EQ(Seeds::FloorMod(7, 3), 1);
    EXPECT_EQ(Seeds::FloorMod(std::numeric_limits<std::int32_t>::min(), 10), 2);
}

TEST(BattleStateTest, EveryBattleHasItsOwnIdAndStartsCancellable)
{
    BattleState first;
    BattleState second;
    EXPECT_NE(first.Id(), second.Id());
    EXPECT_FALSE(first.HasHeroAttackedAtLeastOnce);
    EXPECT_TRUE(first.ShouldContinueBattle);
}

} // namespace
} // namespace game
