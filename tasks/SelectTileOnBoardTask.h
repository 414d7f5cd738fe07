#pragma once

#include "core/Task.h"
#include "engine/Routine.h"

#include <memory>

namespace game
{

class Board;
class Tile;

// The tap on a board tile. The previous selection is dropped first; a monster then rises above
// the board with its fight button and holds the channel until it is there, any other tile opens
// the take-and-discard bar. A tap on the selected tile only deselects it. Once the dungeon is
// over (outside a tutorial) the tap does nothing, and the task still completes.
class SelectTileOnBoardTask final : public Task
{
public:
    SelectTileOnBoardTask(std::shared_ptr<Tile> tile, Board* board);

    void Play() override;

    std::shared_ptr<Tile> SelectedTile;

private:
    // The wait for a monster's view to rise, and what follows it.
    static engine::Routine StartPlay(std::shared_ptr<SelectTileOnBoardTask> task);

    Board* _board;
};

} // namespace game
