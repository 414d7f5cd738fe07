#include "engine/Log.h"
#include "profile/DailyChallengeApiClient.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include <vector>

namespace
{

using game::DailyChallengeApiClient;
using game::DailyScore;

// A full day's reply: 100 rows as the service sends them, and the player's stored score of the
// day, which lands in the middle.
std::string HundredRows()
{
    std::string body = "[";
    for (int i = 0; i < 100; ++i)
    {
        body += (i > 0 ? "," : "") + std::string(R"({"rank": )") + std::to_string(i) +
                R"(, "name": "Player number )" + std::to_string(i) + R"(", "score": )" +
                std::to_string(10000 - i * 50) +
                R"(, "duration": "00:42:17", "victory": "True", "isPlayer": false})";
    }
    return body + "]";
}

void InstallProfileWithStoredScore()
{
    engine::Log::SetConsoleEnabled(false);
    std::shared_ptr<game::SaveData> profile = game::SaveData::CreateNewSave();
    profile->todaysScore.emplace(20260314, DailyScore{-1, "Me", 7500, "00:30:00", "False", true});
    game::Storage::Instance().ReplaceActiveSave(profile);
}

void BM_ReadAndMergeHundredLeaderboardRows(benchmark::State& state)
{
    InstallProfileWithStoredScore();
    const std::string body = HundredRows();
    for (auto _ : state)
    {
        const auto rows = DailyChallengeApiClient::ParseScores(body);
        std::vector<DailyScore> merged =
            DailyChallengeApiClient::ScoresWithLocalScoreAdded("20260314", *rows);
        benchmark::DoNotOptimize(merged.data());
    }
}
BENCHMARK(BM_ReadAndMergeHundredLeaderboardRows)->Unit(benchmark::kMicrosecond);

void BM_MergeHundredCachedLeaderboardRows(benchmark::State& state)
{
    InstallProfileWithStoredScore();
    const auto rows = DailyChallengeApiClient::ParseScores(HundredRows());
    for (auto _ : state)
    {
        std::vector<DailyScore> merged =
            DailyChallengeApiClient::ScoresWithLocalScoreAdded("20260314", *rows);
        benchmark::DoNotOptimize(merged.data());
    }
}
BENCHMARK(BM_MergeHundredCachedLeaderboardRows)->Unit(benchmark::kMicrosecond);

} // namespace
