#pragma once

#include <memory>
#include <string>

namespace engine
{
class Random;
}

namespace game
{

class Tile;

// The static tile rules.
// TODO: the acquisition, deck and presentation rules join these with the dungeon flow; so far
// only what the effects need is here.
class TileUtil
{
public:
    static bool IsTombstone(const Tile* tile);
    // A tile of the catalogue drawn with the generator (an unseeded one when none is given) from
    // the curses, the blessings or the traps, in catalogue order: the catalogue's own object,
    // which callers rebuild by id before use. None when the catalogue holds no such tile.
    static std::shared_ptr<Tile> RandomCurse(engine::Random* rng);
    static std::shared_ptr<Tile> RandomBlessing(engine::Random* rng);
    // The id of a random trap, or empty when there is none.
    static std::string RandomTrap(engine::Random* rng);
};

} // namespace game
