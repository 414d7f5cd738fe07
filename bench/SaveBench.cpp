#include "engine/Log.h"
#include "profile/CurrentPlatform.h"
#include "profile/SaveData.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace
{

using game::SaveData;

// A profile well past a long play: every card of the encyclopedia seen, many achievements, all
// portraits, a daily score and custom-run settings.
std::unique_ptr<SaveData> VeteranProfile()
{
    std::unique_ptr<SaveData> save = SaveData::CreateNewSave();
    for (int i = 0; i < 600; ++i)
    {
        save->EncyclopediaSeenCards["Card number " + std::to_string(i)] = true;
    }
    for (int i = 0; i < 120; ++i)
    {
        save->AchievementProgress["achievement_" + std::to_string(i)] = i * 7;
    }
    for (int i = 0; i < 30; ++i)
    {
        save->StreamerMap["portrait-" + std::to_string(i)] = i % 2 == 0;
    }
    save->todaysScore = game::Tuple<int, game::DailyScore>(
        20240305, game::DailyScore{-1, "Ann", 5120, "01:02:03", "True", true});
    save->explorerModePrefs.text = R"({"Name":"mine","Mods":[{"Id":"a"},{"Id":"b"}]})";
    save->PreSave();
    return save;
}

void BM_ProfileToJsonText(benchmark::State& state)
{
    std::unique_ptr<SaveData> save = VeteranProfile();
    std::size_t bytes = 0;
    for (auto _ : state)
    {
        std::string text = save->AsJson();
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ProfileToJsonText)->Unit(benchmark::kMicrosecond);

void BM_ProfileFromJsonText(benchmark::State& state)
{
    const std::string text = VeteranProfile()->AsJson();
    for (auto _ : state)
    {
        std::unique_ptr<SaveData> save = SaveData::FromJson(text);
        benchmark::DoNotOptimize(save);
    }
}
BENCHMARK(BM_ProfileFromJsonText)->Unit(benchmark::kMicrosecond);

// The main-thread part of a save (stamps and text) and the background write with its backup,
// waited for here so that each iteration is one whole save on disk.
void BM_ProfileSaveToDisk(benchmark::State& state)
{
    engine::Log::SetConsoleEnabled(false);
    std::string pattern =
        (std::filesystem::temp_directory_path() / "ninecell-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
    {
        state.SkipWithError("cannot create a temporary folder");
        return;
    }
    game::PlatformSettings settings;
    settings.dataPath = pattern;
    game::CurrentPlatform::Install(std::move(settings));
    std::unique_ptr<SaveData> save = VeteranProfile();
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(save->Save(false).get());
    }
    game::PlatformSettings plain;
    plain.dataPath = pattern;
    game::CurrentPlatform::Install(std::move(plain));
    std::filesystem::remove_all(pattern);
}
BENCHMARK(BM_ProfileSaveToDisk)->Unit(benchmark::kMicrosecond);

} // namespace
