#pragma once

#include "engine/Routine.h"

namespace game
{

// Starts a new run after one has ended, with the same hero class, prestige level and modifier.
class Retry
{
public:
    static void Do(int seed);
    // Today's daily seed plays today's challenge again; a modifier run plays the modifier with
    // the seed; a standard run draws a new seed and journey of its own.
    static engine::Routine StartDo(int seed);
};

} // namespace game
