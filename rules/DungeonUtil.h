#pragma once

namespace game
{

class GlobalStatListener;
class Provider;

// The dungeon questions many rules ask.
// TODO: the dungeon start chain and its helpers join these with the dungeon flow; so far only
// what the effects need is here.
class DungeonUtil
{
public:
    // A dungeon is over when no living monster is left in it: none in the deck, on the board or
    // on its way into the deck. Without a dungeon it is over; while a tile is being put back
    // into the deck it is not.
    static bool IsCurrentDungeonCompleted();
    // The first statistics listener among the dungeon's own effects, or none.
    static game::GlobalStatListener* GlobalStatListener(const Provider* context);
};

} // namespace game
