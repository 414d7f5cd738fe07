#pragma once

#include "profile/HeroClass.h"

#include <cstdint>
#include <memory>

namespace game
{

class DailyChallenge;

// Starts a run under a run modifier (the daily challenge and the custom modes): a new run with
// the seed, the hero, the standard journey as the modifier reshapes it and the modifier's rules
// as run-wide effects. A run whose first dungeon the modifier marks cleared begins between
// dungeons; any other begins at the journey map.
class StartCustomRun
{
public:
    // Draws a fresh seed instead.
    static constexpr std::int32_t RANDOM_SEED = -1;

    // The run works on the modifier it is given, so callers hand over a fresh copy of their
    // template (a modifier object changes during set-up).
    static void Go(std::unique_ptr<DailyChallenge> challenge, HeroClass heroClass,
                   std::int32_t seed);
};

} // namespace game
