#pragma once

#include "engine/Routine.h"

#include <vector>

namespace engine
{
class Component;
}

namespace game
{

struct CoroutineExtensions
{
    // Starts every routine on the host at once, in order, and returns a routine that waits for
    // each in turn: awaiting it waits until all have finished while they run side by side.
    static engine::Routine WaitAll(engine::Component& host, std::vector<engine::Routine> routines);
};

} // namespace game
