#pragma once

#include "core/Task.h"
#include "engine/Routine.h"

#include <memory>

namespace game
{

class Board;
class Tile;

// Clears the board's selection and, when asked, flies the tile's view back into its cell. The
// model changes at once; only the fly-back takes time, and the task completes after it.
class DeselectSelectedTile final : public Task
{
public:
    static constexpr const char* LOG_DESELECTING = "de-selecting the currently selected tile";

    // The board is the current dungeon's, taken now. No tile means whatever tile is selected.
    DeselectSelectedTile(std::shared_ptr<Tile> tileToDeselect, bool shouldPutTileBack);

    void Play() override;

    // Everything up to the fly-back happens now; a tile with a view then flies back on the view
    // directory, and the task (when given) completes once it has landed. A board of none means
    // the current dungeon's board.
    static void Execute(Board* board, Tile* tileToDeselect, bool shouldPutTileBack,
                        std::shared_ptr<Task> task);
    // The deselection as a routine, for callers that wait for the fly-back; completes the task
    // (when given) at its end.
    static engine::Routine StartExecute(Board* board, Tile* tileToDeselect, bool shouldPutTileBack,
                                        std::shared_ptr<Task> task);
    // No tile, or the board's selected tile.
    static bool ShouldDeselect(const Board* board, const Tile* tileToDeselect);

private:
    Board* _board;
    std::shared_ptr<Tile> _tileToDeselect;
    bool _shouldPutTileBack;
};

} // namespace game
