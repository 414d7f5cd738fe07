#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Announces the growth of its weapon when a monster is corrupted for the first time in the
// dungeon; the growth itself is the weapon's attack on the count of corrupted monsters.
class Sharur final : public Effect
{
public:
    Sharur();
    ~Sharur() override;
};

} // namespace game
