#pragma once

#include <functional>

namespace engine
{
class Random;
}

namespace game
{

// The seeded generator of the run in progress, or null when no run exists. The run state
// installs the source; everything that must replay from the run's seed draws from it.
engine::Random* RunGenerator();
void SetRunGeneratorSource(std::function<engine::Random*()> source);

} // namespace game
