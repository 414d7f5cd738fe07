#pragma once

#include "profile/HeroClass.h"
#include "rules/PrestigeLevel.h"

#include <array>
#include <memory>
#include <vector>

namespace game
{

class Effect;

// The nine prestige levels, 0 to 8. A run is played at one of them, and every level from 0 up to
// it applies at once. Winning a run unlocks the next level for the hero's class, which the
// profile keeps.
class Prestige
{
public:
    static constexpr int MAX_LEVEL = 8;

    // The levels as built once, indexed by level.
    static const std::array<PrestigeLevel, MAX_LEVEL + 1>& BasePrestigeLevels();
    // The level's record; two classes get a deck-size variant of one level, made anew on each
    // call. A level outside 0 to 8 is an error.
    static PrestigeLevel GetLevel(HeroClass heroClass, int level);
    // New effects of every level from 0 up to and including the given one, in level order,
    // for the hero's class; a level without an effect adds none.
    static std::vector<std::shared_ptr<Effect>> CreateEffectsUpTo(HeroClass heroClass, int level);
    // Called once when a run is won. Unlocks the level above the one completed, up to the
    // highest, and saves the profile at once; a run played with a modifier unlocks nothing.
    // True when this raised the class's unlocked level, so that the player is told of it.
    static bool NotifyAscensionCompletion(HeroClass heroClass, int completedLevel);
};

} // namespace game
