#pragma once

#include "profile/HeroClass.h"

#include <string>

namespace game
{

// One row of the pool table: a tile a class can find, from which hero level, and how rare.
struct CardPoolEntry
{
    static constexpr int TILE_ID = 0;
    static constexpr int HERO_CLASS_ID = 1;
    static constexpr int UNLOCK_LEVEL = 2;
    static constexpr int RARITY = 3;

    std::string TileId;
    game::HeroClass HeroClass = game::HeroClass::warrior;
    int UnlockLevel = 0;
    // 0 common, 1 rare, 2 epic: a draw gives the row 3 - Rarity tickets.
    int Rarity = 0;
};

} // namespace game
