#pragma once

#include "engine/Routine.h"

#include <memory>

namespace game
{

class Provider;
class Task;
class Tile;

// Puts a new tile into the cell of an old one: a slain monster's leftover, or the tile that a
// taken tile's effects name. The old tile leaves the board as any removal does (the processors
// hear it), the new one arrives as an addition by replacement, and the board settles on the old
// tile's own channel afterwards.
class ReplaceTileOnBoardTask
{
public:
    static engine::Routine StartExecute(Provider* provider, std::shared_ptr<Tile> newTile,
                                        std::shared_ptr<Tile> oldTile, bool hideOldTile);
    // A task that runs the replacement (the old tile's view stays) and completes at its end.
    static std::shared_ptr<Task> AsAsyncTask(Provider* provider, std::shared_ptr<Tile> newTile,
                                             std::shared_ptr<Tile> oldTile);
};

} // namespace game
