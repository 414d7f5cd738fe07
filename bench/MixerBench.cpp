#include "audio/GameBanks.h"
#include "audio/Sounds.h"
#include "engine/audio/AudioSystem.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace
{

// One buffer of the sound device: 1024 frames at 48 kHz, about 21 ms.
constexpr std::size_t DEVICE_FRAMES = 1024;
constexpr int VOICES = 32;

// Seconds of sound mixed per second of one core: at 20 or more the mix takes at most 5% of a
// core in real time.
benchmark::Counter SoundSecondsPerSecond()
{
    return benchmark::Counter(static_cast<double>(DEVICE_FRAMES) /
                                  engine::AudioSystem::DEFAULT_SAMPLE_RATE,
                              benchmark::Counter::kIsIterationInvariantRate);
}

void StartAll(engine::AudioSystem& audio, const std::vector<std::string>& paths)
{
    for (std::size_t i = 0; i < paths.size(); ++i)
    {
        const engine::EventInstance instance = audio.CreateInstance(paths[i]);
        // Bent loops take the interpolating path, the costlier one.
        audio.SetParameter(instance, "expMeterFilling", static_cast<float>(i % 7) / 7.0f);
        audio.SetParameter(instance, "zoomIntro", static_cast<float>(i % 2));
        audio.Start(instance);
    }
}

void RunMix(benchmark::State& state, const std::vector<std::string>& paths)
{
    engine::AudioSystem audio(
        engine::AudioSystem::Options{engine::AudioSystem::DEFAULT_SAMPLE_RATE, 1});
    game::GameBanks::AddSources(audio);
    audio.LoadBank(game::GameBanks::MASTER_BANK, true);
    StartAll(audio, paths);
    std::vector<float> out(DEVICE_FRAMES * engine::AudioSystem::CHANNELS);
    // Past the start, so that every voice is playing when measured.
    audio.Render(out);
    for (auto _ : state)
    {
        audio.Render(out);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["sound_seconds"] = SoundSecondsPerSecond();
}

// Thirty-two looping beds, most of them bent in pitch.
void BM_MixThirtyTwoLoops(benchmark::State& state)
{
    const std::vector<std::string> beds = {
        game::Sounds::AMB_FIRE,          game::Sounds::AMB_PERFECTSTORM_LOOP,
        game::Sounds::AMB_GAMEOVER_WIND, game::Sounds::AMB_MAINMENU_CANDLE,
        game::Sounds::AMB_CABIN,         game::Sounds::EXP_METER_FILLS,
        game::Sounds::INTRO_WIND_RATTLE};
    std::vector<std::string> paths;
    for (int i = 0; i < VOICES; ++i)
    {
        paths.push_back(beds[static_cast<std::size_t>(i) % beds.size()]);
    }
    RunMix(state, paths);
}
BENCHMARK(BM_MixThirtyTwoLoops);

// What a busy battle sounds like: a dungeon track and the boss track with every section
// in, and thirty looping beds.
void BM_MixMusicAndThirtyLoops(benchmark::State& state)
{
    std::vector<std::string> paths = {game::Sounds::MUSIC_A_DUNGEON, game::Sounds::MUSIC_BOSS};
    for (int i = 2; i < VOICES; ++i)
    {
        paths.push_back(i % 2 == 0 ? game::Sounds::EXP_METER_FILLS : game::Sounds::AMB_FIRE);
    }
    RunMix(state, paths);
}
BENCHMARK(BM_MixMusicAndThirtyLoops);

} // namespace
