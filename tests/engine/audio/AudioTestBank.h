#pragma once

#include "engine/audio/AudioSystem.h"
#include "engine/audio/BankDefinition.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <vector>

namespace enginetest
{

inline constexpr const char* TEST_BANK = "Test Bank";
inline constexpr const char* BEEP = "event:/test/beep";
inline constexpr const char* LOOP = "event:/test/loop";
inline constexpr const char* VOICE = "event:/test/voice";
inline constexpr const char* SILENCE = "event:/test/silence";
inline constexpr const char* DUCK = "snapshot:/test/duck";
inline constexpr const char* SFX_BUS = "bus:/sfx";
inline constexpr const char* AMBIENCE_BUS = "bus:/sfx/ambience";
inline constexpr const char* VO_BUS = "bus:/vo";
inline constexpr const char* SFX_VCA = "vca:/SFX";

// A steady sine of the given length; as a loop it repeats whole cycles, so its seam is clean.
inline engine::SoundRecipe Sine(float hz, float seconds, bool loops)
{
    engine::ToneLayer tone;
    tone.startHz = hz;
    tone.endHz = hz;
    tone.lengthSeconds = seconds;
    tone.attackSeconds = 0.0f;
    tone.decayPower = 0.0f;
    engine::SoundRecipe recipe;
    recipe.layers = {tone};
    recipe.peak = 0.5f;
    recipe.loopSeconds = loops ? seconds : 0.0f;
    return recipe;
}

// A beep of 0.1 s on the sound-effect bus, a loop on the ambience bus under it with a pitch
// parameter and a 0.2 s fade, a voice line with a trigger chance, deliberate silence, and a
// snapshot that halves the ambience bus.
inline engine::BankDefinition TestBank()
{
    engine::BankDefinition bank;
    bank.name = TEST_BANK;
    bank.buses = {{SFX_BUS, ""}, {AMBIENCE_BUS, SFX_BUS}, {VO_BUS, ""}};
    bank.vcas = {{SFX_VCA, {SFX_BUS}}};

    engine::EventDefinition beep;
    beep.path = BEEP;
    beep.content = Sine(1000.0f, 0.1f, false);
    beep.bus = SFX_BUS;

    engine::EventDefinition loop;
    loop.path = LOOP;
    loop.content = Sine(500.0f, 0.1f, true);
    loop.bus = AMBIENCE_BUS;
    loop.fadeOutSeconds = 0.2f;
    loop.pitchParameter = "pitch";
    loop.semitonesPerUnit = 12.0f;

    engine::EventDefinition voice;
    voice.path = VOICE;
    voice.content = Sine(200.0f, 0.5f, false);
    voice.bus = VO_BUS;
    voice.triggerChanceParameter = "chance";
    voice.parameterDefaults = {{"chance", 1.0f}};

    engine::EventDefinition silence;
    silence.path = SILENCE;
    silence.content = engine::SoundRecipe{};

    engine::EventDefinition duck;
    duck.path = DUCK;
    duck.content = engine::SnapshotRecipe{{{AMBIENCE_BUS, 0.5f}}, 0.1f, 0.2f};

    bank.events = {beep, loop, voice, silence, duck};
    return bank;
}

// Mixes the given time in one go and hands back the interleaved stereo output.
inline std::vector<float> Mix(engine::AudioSystem& audio, double seconds)
{
    std::vector<float> out(static_cast<std::size_t>(seconds * audio.SampleRate()) *
                           engine::AudioSystem::CHANNELS);
    audio.Render(out);
    return out;
}

inline float Peak(std::span<const float> samples)
{
    float peak = 0.0f;
    for (float s : samples)
    {
        peak = std::max(peak, std::fabs(s));
    }
    return peak;
}

// How often the left channel crosses zero upwards: twice the rate for twice the pitch.
inline int RisingCrossings(std::span<const float> interleaved)
{
    int crossings = 0;
    for (std::size_t i = 2; i < interleaved.size(); i += 2)
    {
        if (interleaved[i - 2] < 0.0f && interleaved[i] >= 0.0f)
        {
            ++crossings;
        }
    }
    return crossings;
}

} // namespace enginetest
