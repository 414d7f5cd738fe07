#include "rules/ScoreSubmitter.h"

#include "engine/Event.h"
#include "engine/Log.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/GameState.h"
#include "model/Journey.h"
#include "model/SubDungeon.h"
#include "model/Tile.h"
#include "profile/CurrentPlatform.h"
#include "profile/DailyChallengeApiClient.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "rules/DailyChallengeUtil.h"
#include "rules/ScoreUtil.h"
#include "tests/flow/DungeonFlowFixture.h"
#include "tests/support/TempDataFolder.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

using flow::FlowWorld;

int ItemsAndAbilitiesLeft(const DungeonState& dungeon)
{
    int count = 0;
    auto counts = [](const Tile* tile)
    { return tile != nullptr && (tile->AsItem() != nullptr || tile->AsAbility() != nullptr); };
    for (const auto& tile : dungeon.Board->Tiles)
    {
        count += counts(tile.get()) ? 1 : 0;
    }
    for (const auto& card : dungeon.DungeonDeck.CardsReadOnly())
    {
        count += counts(card.get()) ? 1 : 0;
    }
    return count;
}

class ScoreSubmitterTest : public DungeonFlowFixture
{
protected:
    // A day whose challenge deals from the flow world's own tiles.
    static constexpr int PLAYED_DAY = 20261228;

    void SetUp() override
    {
        DungeonFlowFixture::SetUp();
        // The challenge of the day depends on the date; these tests play one day's, whatever
        // the date they run on, with the small world of the flow tests.
        DailyChallengeApiClient& client = DailyChallengeApiClient::Instance();
        client.SeedOverrideValue = 0;
        client.SeedOverrideValue = PLAYED_DAY - DailyChallengeUtil::TodaysSeed();
        Storage::ClearInstance();
        Storage::Instance().ReplaceActiveSave(SaveData::CreateNewSave());
        Profile().PlayerName = "Zed";
        _token = engine::Log::Received().Subscribe([this](engine::LogLevel, const std::string& line)
                                                   { log.push_back(line); });
    }
    void TearDown() override
    {
        engine::Log::Received().Unsubscribe(_token);
        DailyChallengeApiClient::Instance().SeedOverrideValue = 0;
        DungeonFlowFixture::TearDown();
        Storage::ClearInstance();
    }

    static SaveData& Profile() { return *Storage::Instance().ActiveSave; }

    void StartTodaysChallenge()
    {
        world.Pause();
        DailyChallengeUtil::BeginTodaysChallenge(0, 0);
        FlowWorld::Settle();
        ASSERT_NE(CurrentRun::Dungeon(), nullptr);
    }

    // What the dungeon-end rule announces for the dungeon in play.
    void CompleteDungeon(int dungeonsCompletedBefore)
    {
        Meta().DungeonsCompleted = dungeonsCompletedBefore;
        Effect::NotifyDungeonComplete(Meta().CurrentDungeon());
    }

    TempDataFolder data;
    std::vector<std::string> log;

private:
    engine::EventToken _token;
};

TEST_F(ScoreSubmitterTest, ADeathStoresTheScoreOfTheDayAsADefeatWithoutTheLeftoverBonus)
{
    ASSERT_NO_FATAL_FAILURE(StartTodaysChallenge());
    Meta().ElapsedTicks = (3600 + 2 * 60 + 3) * engine::TimeSpan::TICKS_PER_SECOND;
    const int expected = ScoreUtil::GetTotalScore(Meta());

    Effect::NotifyPlayerDeath();

    ASSERT_TRUE(Profile().todaysScore);
    EXPECT_EQ(Profile().todaysScore->First, DailyChallengeUtil::TodaysSeed());
    const DailyScore& stored = Profile().todaysScore->Second;
    EXPECT_EQ(stored.score, expected);
    EXPECT_EQ(stored.victory, "False");
    EXPECT_EQ(stored.duration, "01:02:03");
    EXPECT_EQ(stored.rank, -1);
    EXPECT_TRUE(stored.isPlayer);
    EXPECT_EQ(stored.name, "Zed");
    EXPECT_FALSE(Meta().IsVictory);
}

TEST_F(ScoreSubmitterTest, OnlyTheLastDungeonEndsTheRunInVictoryWithFiveForEveryItemLeft)
{
    ASSERT_NO_FATAL_FAILURE(StartTodaysChallenge());
    const int dungeons = static_cast<int>(Meta().CurrentJourney->Dungeons.size());

    CompleteDungeon(dungeons - 2);
    EXPECT_FALSE(Profile().todaysScore) << "a dungeon that is not the last does nothing";
    EXPECT_FALSE(Meta().IsVictory);

    const int leftover = ItemsAndAbilitiesLeft(Dungeon());
    ASSERT_GT(leftover, 0);
    CompleteDungeon(dungeons - 1);

    EXPECT_TRUE(Meta().IsVictory);
    ASSERT_TRUE(Profile().todaysScore);
    EXPECT_EQ(Profile().todaysScore->Second.victory, "True");
    EXPECT_EQ(Profile().todaysScore->Second.score, ScoreUtil::GetTotalScore(Meta()) + 5 * leftover);
}

TEST_F(ScoreSubmitterTest, ASecondPlayOfTheDayReplacesTheScoreEvenWhenLower)
{
    ASSERT_NO_FATAL_FAILURE(StartTodaysChallenge());
    Profile().todaysScore.emplace(DailyChallengeUtil::TodaysSeed(),
                                  DailyScore{-1, "Zed", 1'000'000, "00:01:00", "True", true});

    Effect::NotifyPlayerDeath();

    ASSERT_TRUE(Profile().todaysScore);
    EXPECT_LT(Profile().todaysScore->Second.score, 1'000'000);
}

TEST_F(ScoreSubmitterTest, ARunOnAnotherSeedIsRejectedAndStoresNothing)
{
    ASSERT_NO_FATAL_FAILURE(StartTodaysChallenge());
    const int today = DailyChallengeUtil::TodaysSeed();
    Meta().Seed = today - 1;

    Effect::NotifyPlayerDeath();

    EXPECT_FALSE(Profile().todaysScore);
    const std::string line = "Score rejected! Daily seed was " + std::to_string(today) +
                             " and run seed was " + std::to_string(today - 1);
    EXPECT_NE(std::find(log.begin(), log.end(), line), log.end());
}

TEST_F(ScoreSubmitterTest, APlaceholderNameTakesThePlatformsUserNameAndARealOneStays)
{
    struct Case
    {
        std::string name;
        bool replaced;
    };
    const Case cases[] = {
        {"", true},
        {"Anonymous Player", true},
        {"uninitialized", true},
        {"UnInitialized", true},
        {"Zed", false},
        {"Anonymous", false},
    };
    const std::string platformName = CurrentPlatform::GetUsername();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Profile().PlayerName = c.name;
        ScoreSubmitter::SyncPlayerNameWithLoggedInUser();
        EXPECT_EQ(Profile().PlayerName, c.replaced ? platformName : c.name);
    }
}

TEST_F(ScoreSubmitterTest, ThePlayTimeShowsTheHoursOfTheDayPart)
{
    const std::int64_t second = engine::TimeSpan::TICKS_PER_SECOND;
    EXPECT_EQ(ScoreSubmitter::FormatDuration(0), "00:00:00");
    EXPECT_EQ(ScoreSubmitter::FormatDuration((3600 + 120 + 3) * second), "01:02:03");
    EXPECT_EQ(ScoreSubmitter::FormatDuration(25 * 3600 * second), "01:00:00");
}

} // namespace
} // namespace game::testing
