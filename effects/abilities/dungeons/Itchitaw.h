#pragma once

#include "model/Effect.h"

namespace game
{

// The robots' retreat: when the dungeon starts, a perfect storm is planted as the tenth card of
// the dungeon deck, so it comes right after the opening board's first refill round.
class Itchitaw final : public Effect
{
public:
    static constexpr const char* PERFECT_STORM = "PerfectStorm";
    static constexpr int STORM_INDEX = 9;

    Itchitaw();
    ~Itchitaw() override;
};

} // namespace game
