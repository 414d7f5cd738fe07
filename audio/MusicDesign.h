#pragma once

#include "engine/audio/MusicRecipe.h"

#include <optional>
#include <string>

namespace game
{

// Our generated music, one recipe per music event. The dungeon and boss tracks share one
// structure whose layers follow the music parameters: the exploring layers give way to
// drums and brass "inBattle", a drone comes in while a boss is present, toms while it is
// engaged, a choir for the final boss, bells once it is dead; "isWon" and "isLost" close the
// piece with a fanfare or a dirge. The map and shop tracks close on "mapEnd" and
// "isShopExited"; the victory, defeat and ominous pieces simply loop.
class MusicDesign
{
public:
    // None for a path that is not one of the music events.
    static std::optional<engine::MusicRecipe> ForPath(const std::string& path);

    static engine::MusicRecipe Map();
    static engine::MusicRecipe DungeonA();
    static engine::MusicRecipe DungeonB();
    static engine::MusicRecipe Boss();
    static engine::MusicRecipe Shop();
    static engine::MusicRecipe Loss();
    static engine::MusicRecipe Ominous();
    static engine::MusicRecipe Ethereal();
};

} // namespace game
