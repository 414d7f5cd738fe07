#include "model/Monster.h"
#include "model/Tile.h"
#include "profile/Analytics.h"
#include "tests/flow/DungeonFlowFixture.h"
#include "tests/support/AnalyticsRecorder.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

using flow::FlowWorld;

class AnalyticsEventsTest : public DungeonFlowFixture
{
protected:
    AnalyticsRecorder recorder;
};

TEST_F(AnalyticsEventsTest, EachDungeonReportsItsStartAndItsEndWithTheRunsDungeonIndex)
{
    world.StartRun(99);
    EXPECT_EQ(recorder.events, std::vector<std::string>{"level_start level_index=0"});

    FlowWorld::ClearDungeon();
    world.Travel();

    std::vector<std::string> dungeonEvents;
    for (const std::string& event : recorder.events)
    {
        if (event.rfind("level_", 0) == 0)
        {
            dungeonEvents.push_back(event);
        }
    }
    EXPECT_EQ(dungeonEvents,
              (std::vector<std::string>{"level_start level_index=0", "level_complete level_index=0",
                                        "level_start level_index=1"}));
}

TEST_F(AnalyticsEventsTest, ATakenTileIsReportedByIdAndLoggedWithTheSinksAnswer)
{
    world.StartRun(7);
    recorder.events.clear();
    recorder.lines.clear();
    recorder.answer = AnalyticsResult::Refused;
    std::shared_ptr<Tile> takeable;
    for (const auto& tile : FlowWorld::TheBoard()->Tiles)
    {
        if (tile != nullptr && tile->AsMonster() == nullptr &&
            FlowWorld::CanTakeIntoFreeSlot(*tile))
        {
            takeable = tile;
            break;
        }
    }
    ASSERT_NE(takeable, nullptr);

    FlowWorld::Take(takeable);

    EXPECT_EQ(recorder.events, std::vector<std::string>{"tile_selected id='" + takeable->Id + "'"});
    EXPECT_EQ(recorder.lines, std::vector<std::string>{"_______ANALYTICS: tile_selected - " +
                                                       takeable->Id + " result: Refused"});
}

TEST_F(AnalyticsEventsTest, TheGamesOwnSinkKeepsEveryEventOnTheMachine)
{
    LocalAnalyticsSink local;
    EXPECT_EQ(local.SendCustomEvent("tile_selected", {{"id", std::string("TreasureChest")}}),
              AnalyticsResult::NotSent);
    EXPECT_STREQ(AnalyticsResultName(AnalyticsResult::NotSent), "NotSent");
}

} // namespace
} // namespace game::testing
