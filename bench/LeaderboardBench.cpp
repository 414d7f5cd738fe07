/*
 * Times three costs of a day's leaderboard: parsing and merging a hundred rows, merging rows
 * already parsed, and laying them out in the daily dialog. Each benchmark first stores a profile
 * that holds the player's own score for 20260314, since the merge call is given only the day and
 * the rows. The dialog benchmark also needs an engine, loaded bundles and a fixed date, and undoes
 * its process-wide settings at the end.
 */
#include "core/EngineHost.h"
#include "core/assets/AssetManager.h"
#include "core/assets/Assets.h"
#include "engine/DateTime.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "profile/DailyChallengeApiClient.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "text/FontResources.h"
#include "ui/art/GameAssetCatalog.h"
#include "ui/chrome/GameScene.h"
#include "ui/online/DailyChallengeDialog.h"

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
        // Scores fall by 50 a row, from 10000 at rank 0 to 5050 at rank 99. The stored score of
        // 7500 therefore ties with rank 50 (10000 - 50 * 50).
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
    // The profile keys the day as a number, while the merge calls name the same day as the string
    // "20260314"; the two must change together.
    profile->todaysScore.emplace(20260314, DailyScore{-1, "Me", 7500, "00:30:00", "False", true});
    game::Storage::Instance().ReplaceActiveSave(profile);
}

void BM_ReadAndMergeHundredLeaderboardRows(benchmark::State& state)
{
    InstallProfileWithStoredScore();
    const std::string body = HundredRows();
    for (auto _ : state)
    {
        // Parsing sits inside the loop, so every iteration pays for it. The result is dereferenced
        // directly, which relies on the body being a reply that parses.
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
    // Parsed once before timing, so the gap between this result and the previous benchmark's is
    // the cost of parsing.
    const auto rows = DailyChallengeApiClient::ParseScores(HundredRows());
    for (auto _ : state)
    {
        std::vector<DailyScore> merged =
            DailyChallengeApiClient::ScoresWithLocalScoreAdded("20260314", *rows);
        benchmark::DoNotOptimize(merged.data());
    }
}
BENCHMARK(BM_MergeHundredCachedLeaderboardRows)->Unit(benchmark::kMicrosecond);

// Adds nothing to the base component; it exists so that the loading routines have an object in the
// scene to be started on.
class Host final : public engine::Component
{
};

// The daily dialog stepping between yesterday, whose hundred rows are cached, and today: each
// step back lays out the hundred rows again (from the rows' pool once warm).
void BM_ShowHundredLeaderboardRows(benchmark::State& state)
{
    InstallProfileWithStoredScore();
    engine::Log::SetFilter(engine::LogLevel::Error);
    engine::Engine engine;
    game::EngineHost::Install(&engine);
    game::FontResources::Install(engine.GetFonts(), "EN");
    game::AssetManager::InstallCatalogFiller(&game::GameAssetCatalog::Register);
    game::AssetManager::ClearInstance();
    game::AssetManager& assets = game::AssetManager::Instance();
    assets.SetDataFolder(NINECELL_SOURCE_ASSETS);
    auto& host = engine.Scenes().CreateObject("boot").AddComponent<Host>();
    for (const std::string& key : {std::string(game::Assets::ASSET_BUNDLE_CORE_UI),
                                   std::string(game::Assets::PreDungeonAssetsLoader.BUNDLE_KEY())})
    {
        // The load advances as the engine steps, so frames are run until it finishes, and the
        // second bundle starts only after the first is done.
        const engine::RoutineHandle load = host.StartRoutine(assets.Load(key, key));
        while (!load.HasFinished())
        {
            engine.Step(1.0 / 60.0);
        }
    }
    game::GameScene::Build(engine.Scenes());
    // Dialog and client each have their own clock, and both are pinned to 15 March 2026, so that
    // one step back lands on 20260314, the day whose rows are cached below.
    const engine::DateTime today = *engine::DateTime::FromParts(2026, 3, 15, 12);
    game::DailyChallengeDialog::Clock = [today] { return today; };
    DailyChallengeApiClient::Instance().Clock = [today] { return today; };
    DailyChallengeApiClient::Instance().DailyScoresForDate["20260314"] =
        *DailyChallengeApiClient::ParseScores(HundredRows());
    game::DailyChallengeDialog* dialog = game::DailyChallengeDialog::Create();
    dialog->Show();
    for (auto _ : state)
    {
        // Each iteration ends on the day it began. Without the step forward, the second iteration
        // would move on to 13 March, for which no rows are cached here.
        dialog->IncrementDate(-1);
        benchmark::DoNotOptimize(dialog->Rows().size());
        dialog->IncrementDate(1);
    }
    state.counters["rows"] = static_cast<double>(
        DailyChallengeApiClient::Instance().DailyScoresForDate["20260314"].size());
    // The clocks, cached scores and host pointer outlive this function but the engine is local, so
    // the dialog is dismissed and the host cleared before the engine is destroyed.
    dialog->Dismiss();
    game::DailyChallengeDialog::Clock = nullptr;
    DailyChallengeApiClient::Instance().Clock = [] { return engine::DateTime::UtcNow(); };
    DailyChallengeApiClient::Instance().DailyScoresForDate.clear();
    game::AssetManager::ClearInstance();
    game::EngineHost::Install(nullptr);
    engine::Log::SetFilter(engine::LogLevel::Info);
}
BENCHMARK(BM_ShowHundredLeaderboardRows)->Unit(benchmark::kMillisecond);

} // namespace
