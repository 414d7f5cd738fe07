#include "core/Timeline.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/GameState.h"
#include "model/Journey.h"
#include "model/Monster.h"
#include "model/SubDungeon.h"
#include "tasks/ShowNextMapDestinationTask.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RunFixture.h"
#include "ui/map/JourneyMapView.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

// A journey of the given length whose dungeons at the boss places hold a boss and whose first
// completed ones are marked.
std::unique_ptr<Journey> JourneyOf(int length, std::vector<int> bosses, int completed)
{
    auto journey = std::make_unique<Journey>();
    for (int i = 0; i < length; ++i)
    {
        auto dungeon = std::make_unique<SubDungeon>();
        dungeon->Id = "Place" + std::to_string(i);
        dungeon->IsCompleted = i < completed;
        if (std::find(bosses.begin(), bosses.end(), i) != bosses.end())
        {
            auto boss = MakeTile<Monster>("Boss");
            boss->IsBoss = true;
            dungeon->Deck.AddCard(boss);
        }
        journey->Dungeons.push_back(std::move(dungeon));
    }
    return journey;
}

TEST(MapCardsTest, EveryCapTheJourneyFillsShowsWithItsLookAndCross)
{
    const auto full = JourneyOf(9, {2, 5, 7, 8}, 3);
    const auto caps = MapCapsFor(*full, JourneyMapView::PROGRESS_NODES);
    ASSERT_EQ(caps.size(), 9u);
    for (std::size_t i = 0; i < caps.size(); ++i)
    {
        EXPECT_TRUE(caps[i].Visible) << i;
        EXPECT_EQ(caps[i].Crossed, i < 3) << i;
    }
    EXPECT_EQ(caps[0].Look, MapCap::Kind::Normal);
    EXPECT_EQ(caps[0].Number, "1");
    EXPECT_EQ(caps[2].Look, MapCap::Kind::Boss);
    EXPECT_EQ(caps[7].Number, "8");
    EXPECT_EQ(caps[8].Look, MapCap::Kind::Final) << "the ninth is the final cap, boss or not";
    EXPECT_EQ(caps[8].Number, "");

    // A short journey fills only its own caps; a full one after it fills them all again.
    const auto shortJourney = JourneyOf(5, {}, 0);
    const auto fewer = MapCapsFor(*shortJourney, JourneyMapView::PROGRESS_NODES);
    int shown = 0;
    for (const MapCap& cap : fewer)
    {
        shown += cap.Visible ? 1 : 0;
    }
    EXPECT_EQ(shown, 5);
    const auto again = MapCapsFor(*full, JourneyMapView::PROGRESS_NODES);
    for (const MapCap& cap : again)
    {
        EXPECT_TRUE(cap.Visible);
    }
}

TEST(MapCardsTest, TheLocationCardShowsTheFirstThreeWordsOfTheNameUpperCased)
{
    const struct
    {
        std::string name;
        std::vector<std::string> words;
    } cases[] = {
        {"The Dank Forest", {"THE", "DANK", "FOREST"}},
        {"The Ghost King's Old Crypt", {"THE", "GHOST", "KING'S"}},
        {"Boneyard", {"BONEYARD"}},
        {"", {}},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(LocationNameWords(c.name), c.words) << c.name;
    }
}

class MiniMapTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        ResetProcessState();
        CurrentRun::Init(std::make_unique<DungeonState>(), std::make_unique<GameState>());
        CurrentRun::Instance().SetDungeonState(nullptr);
    }
    void TearDown() override
    {
        ResetProcessState();
        CurrentRun::Instance().SetGameState(nullptr);
        EngineFixture::TearDown();
    }
};

TEST_F(MiniMapTest, TheMiniMapTokenRisesOneNodePerDungeonChange)
{
    GameState& meta = *CurrentRun::Meta();
    meta.CurrentMapNodeIndex = -1;
    for (const int expected : {0, 1, 2})
    {
        Timeline::Instance().QueueAction(std::make_shared<ShowNextMapDestinationTask>());
        Run(1.0);
        EXPECT_EQ(meta.CurrentMapNodeIndex, expected);
    }
    EXPECT_EQ(Timeline::Instance().QueuedEventCount(), 0);
}

} // namespace
} // namespace game::testing
