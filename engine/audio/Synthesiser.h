#pragma once

#include "engine/audio/SoundRecipe.h"

#include <vector>

namespace engine
{

// Renders sound recipes into mono samples in -1..1. Rendering is deterministic: the same
// recipe at the same rate gives the same samples on every machine.
class Synthesiser
{
public:
    static std::vector<float> Render(const SoundRecipe& recipe, int sampleRate);
    // How long the rendered sound lasts: its loop period for a loop, else until its last
    // layer has decayed.
    static double DurationSeconds(const SoundRecipe& recipe);
};

} // namespace engine
