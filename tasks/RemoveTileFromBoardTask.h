#pragma once

#include "core/Task.h"
#include "engine/Routine.h"

#include <memory>
#include <optional>
#include <string>

namespace game
{

class Board;
class Tile;

// Takes a tile off the board, by cell or by tile, and when asked settles the board and deals the
// next card into the freed column. It is where the rule processors hear that a board tile left,
// which is how the end of a dungeon is noticed.
class RemoveTileFromBoardTask final : public Task
{
public:
    static constexpr int INVALID_POSITION = -1;

    // The tile is looked up by its Guid when the task plays: it may have moved since.
    RemoveTileFromBoardTask(std::shared_ptr<Tile> tile, Board* board, bool removeImmediately,
                            bool spawnNextTile);
    RemoveTileFromBoardTask(int position, Board* board, bool removeImmediately, bool spawnNextTile);

    void Play() override;

    // The removal by cell, which completes the task. With a Guid, the tile of that Guid is
    // removed from wherever it is now, and nothing when it has gone. Unless the view goes at
    // once, a selected view's fly-back is waited for on the view directory; everything else is
    // done inside the call.
    static void Execute(int position, Board* board, bool removeViewImmediately, bool spawnNextTile,
                        std::shared_ptr<Task> task, std::optional<std::string> tileGuid);
    static engine::Routine StartExecute(int position, Board* board, bool removeViewImmediately,
                                        bool spawnNextTile, std::shared_ptr<Task> task,
                                        std::optional<std::string> tileGuid);
    // The plain removal that other routines wait for: deselect, remove, tell the processors.
    // No view handling, no gravity, no deal.
    static engine::Routine StartExecute(std::shared_ptr<Tile> tile, Board* board,
                                        std::shared_ptr<Task> task);

private:
    // The tile to remove (none for an empty cell without a Guid); false when there is nothing
    // to do, an invalid cell being logged.
    static bool Resolve(int position, Board* board, const std::optional<std::string>& tileGuid,
                        std::shared_ptr<Tile>& tile);
    static bool WouldWaitForFlyBack(const Board& board, const Tile* tile);
    static engine::Routine RemoveAfterDeselection(std::shared_ptr<Tile> tile, int position,
                                                  Board* board, bool spawnNextTile,
                                                  std::shared_ptr<Task> task);
    // From the tile's current cell on: the removal, the processors, gravity and the deal.
    static void Finish(const std::shared_ptr<Tile>& tile, int position, Board* board,
                       bool removeViewImmediately, bool spawnNextTile,
                       const std::shared_ptr<Task>& task);

    std::shared_ptr<Tile> _tile;
    int _position;
    Board* _board;
    bool _spawnNextTile;
    bool _removeImmediately;
};

} // namespace game
