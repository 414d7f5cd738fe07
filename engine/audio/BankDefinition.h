#pragma once

#include "engine/audio/MusicRecipe.h"
#include "engine/audio/SoundRecipe.h"

#include <string>
#include <variant>
#include <vector>

namespace engine
{

// A mixer snapshot: while it plays, each listed bus is brought to its level (a factor on the
// bus's own volume), blended in and out over the fade times.
struct SnapshotRecipe
{
    struct BusLevel
    {
        std::string bus;
        float level = 1.0f;
    };

    std::vector<BusLevel> levels;
    float fadeInSeconds = 0.2f;
    float fadeOutSeconds = 0.5f;
};

// A named parameter's value before anyone sets it.
struct ParameterDefault
{
    std::string name;
    float value = 0.0f;
};

// What one path of a bank plays ("event:/..." or "snapshot:/..."), and how it behaves.
struct EventDefinition
{
    std::string path;
    std::variant<SoundRecipe, MusicRecipe, SnapshotRecipe> content;
    // The bus the event plays into; an unknown bus is the master bus.
    std::string bus = "bus:/";
    // How long a stop that allows fading takes.
    float fadeOutSeconds = 0.15f;
    // When set, each start plays only with this parameter's value as its chance (0 to 1);
    // otherwise the instance stops at once, silent.
    std::string triggerChanceParameter;
    // When set, this parameter bends the pitch by semitonesPerUnit for each unit of its value.
    std::string pitchParameter;
    float semitonesPerUnit = 1.0f;
    // When set on a looping sound, setting this parameter lets the loop play out to its end.
    std::string loopEndParameter;
    std::vector<ParameterDefault> parameterDefaults;
    // Whether a bank loaded with preloading renders it ahead of its first play; a sound that
    // plays seldom can wait for its first start instead and take no memory until then.
    bool isPreloaded = true;
};

struct BusDefinition
{
    std::string path;
    // The bus this one mixes into; the master bus "bus:/" when empty or unknown.
    std::string parent;
};

// A volume group: one fader over several buses.
struct VcaDefinition
{
    std::string path;
    std::vector<std::string> buses;
};

// The content of one bank, registered with the audio system and loaded by its name.
struct BankDefinition
{
    std::string name;
    std::vector<BusDefinition> buses;
    std::vector<VcaDefinition> vcas;
    std::vector<EventDefinition> events;
};

} // namespace engine
