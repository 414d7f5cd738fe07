#pragma once

#include <memory>
#include <vector>

namespace game
{

class DungeonState;
class GameState;
class Tile;

// What a run read from its save needs before it can be played: behaviour, views and
// back-references are not saved, so tiles get their owners and the global provider again,
// perks and board and deck monsters are rebuilt from the catalogue around their saved state,
// the dungeon hero is rebuilt from its class, and buffs are attached to their units again.
// An id that the catalogue does not know (a perk, a monster) fails the whole load.
class RunSaveRebinding
{
public:
    // Runs once the states are read; either may be none. Returns the stand-alone tiles made to
    // own effects that sit in no tile's list: they must live as long as the run.
    static std::vector<std::shared_ptr<Tile>> Rebind(GameState* meta, DungeonState* dungeon);
};

} // namespace game
