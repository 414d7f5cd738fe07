#include "tasks/RemoveTileFromBoardTask.h"

#include "engine/Log.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Tile.h"
#include "presenters/BoardPresenter.h"
#include "presenters/SelectionPresenter.h"
#include "rules/ProcessorPipeline.h"
#include "tasks/DeselectSelectedTile.h"
#include "tasks/SpawnNextTileTask.h"
#include "tasks/TaskRoutines.h"

namespace game
{
namespace
{

Board* DungeonBoard()
{
    DungeonState* dungeon = CurrentRun::Dungeon();
    return dungeon != nullptr ? dungeon->Board.get() : nullptr;
}

// The board still belongs to the dungeon being played (the dungeon may end while a routine
// waits, and its board goes with it).
bool IsCurrent(const Board* board)
{
    return board != nullptr && board == DungeonBoard();
}

std::shared_ptr<Tile> TileWithGuid(const Board& board, const std::string& guid)
{
    for (const auto& cell : board.SafeNonNullTiles())
    {
        if (cell->Guid == guid)
        {
            return cell;
        }
    }
    return nullptr;
}

} // namespace

RemoveTileFromBoardTask::RemoveTileFromBoardTask(std::shared_ptr<Tile> tile, Board* board,
                                                 bool removeImmediately, bool spawnNextTile)
    : _tile(std::move(tile)), _position(INVALID_POSITION), _board(board),
      _spawnNextTile(spawnNextTile), _removeImmediately(removeImmediately)
{
}

RemoveTileFromBoardTask::RemoveTileFromBoardTask(int position, Board* board, bool removeImmediately,
                                                 bool spawnNextTile)
    : _position(position), _board(board), _spawnNextTile(spawnNextTile),
      _removeImmediately(removeImmediately)
{
}

void RemoveTileFromBoardTask::Play()
{
    Board* board = IsCurrent(_board) ? _board : DungeonBoard();
    int position = _position;
    std::optional<std::string> guid;
    if (_tile != nullptr)
    {
        position = board != nullptr ? board->IndexOfTile(_tile.get()) : INVALID_POSITION;
        guid = _tile->Guid;
    }
    Execute(position, board, _removeImmediately, _spawnNextTile, shared_from_this(), guid);
}

void RemoveTileFromBoardTask::Execute(int position, Board* board, bool removeViewImmediately,
                                      bool spawnNextTile, std::shared_ptr<Task> task,
                                      std::optional<std::string> tileGuid)
{
    std::shared_ptr<Tile> tile;
    if (!Resolve(position, board, tileGuid, tile))
    {
        TaskRoutines::Complete(task);
        return;
    }
    // Only the fly-back of a selected view takes time; everything else is done at once.
    if (!removeViewImmediately && WouldWaitForFlyBack(*board, tile.get()))
    {
        TaskRoutines::StartOnViewDirectory(
            RemoveAfterDeselection(tile, position, board, spawnNextTile, std::move(task)));
        return;
    }
    DeselectSelectedTile::Execute(board, tile.get(), true, nullptr);
    Finish(tile, position, board, removeViewImmediately, spawnNextTile, task);
}

engine::Routine RemoveTileFromBoardTask::StartExecute(int position, Board* board,
                                                      bool removeViewImmediately,
                                                      bool spawnNextTile,
                                                      std::shared_ptr<Task> task,
                                                      std::optional<std::string> tileGuid)
{
    std::shared_ptr<Tile> tile;
    if (!Resolve(position, board, tileGuid, tile))
    {
        TaskRoutines::Complete(task);
        co_return;
    }
    if (removeViewImmediately)
    {
        DeselectSelectedTile::Execute(board, tile.get(), true, nullptr);
        Finish(tile, position, board, true, spawnNextTile, task);
        co_return;
    }
    co_await RemoveAfterDeselection(tile, position, board, spawnNextTile, task);
}

bool RemoveTileFromBoardTask::Resolve(int position, Board* board,
                                      const std::optional<std::string>& tileGuid,
                                      std::shared_ptr<Tile>& tile)
{
    // A removal of a given tile takes it from wherever it is on the board now, and does
    // nothing once it has left the board.
    if (tileGuid.has_value())
    {
        tile = board != nullptr ? TileWithGuid(*board, *tileGuid) : nullptr;
        return tile != nullptr;
    }
    if (position < 0 || position >= Board::BOARD_TILE_COUNT || board == nullptr ||
        static_cast<std::size_t>(position) >= board->Tiles.size())
    {
        engine::Log::Error("tried to remove a tile from an invalid location");
        return false;
    }
    tile = board->Tiles[static_cast<std::size_t>(position)];
    return true;
}

bool RemoveTileFromBoardTask::WouldWaitForFlyBack(const Board& board, const Tile* tile)
{
    return board.SelectedTile != nullptr && DeselectSelectedTile::ShouldDeselect(&board, tile) &&
           board.SelectedTile->GetView() != nullptr;
}

engine::Routine RemoveTileFromBoardTask::RemoveAfterDeselection(std::shared_ptr<Tile> tile,
                                                                int position, Board* board,
                                                                bool spawnNextTile,
                                                                std::shared_ptr<Task> task)
{
    co_await DeselectSelectedTile::StartExecute(board, tile.get(), true, nullptr);
    if (!IsCurrent(board))
    {
        TaskRoutines::Complete(task);
        co_return;
    }
    Finish(tile, position, board, false, spawnNextTile, task);
}

void RemoveTileFromBoardTask::Finish(const std::shared_ptr<Tile>& tile, int position, Board* board,
                                     bool removeViewImmediately, bool spawnNextTile,
                                     const std::shared_ptr<Task>& task)
{
    if (tile != nullptr)
    {
        position = board->IndexOfTile(tile.get());
        if (position < 0)
        {
            TaskRoutines::Complete(task);
            return;
        }
    }
    const std::shared_ptr<Tile> removed = board->Tiles[static_cast<std::size_t>(position)];
    if (removeViewImmediately && removed != nullptr)
    {
        SelectionPresenter::Get().ParkRemovedView(*removed);
    }
    board->RemoveTile(removed.get());
    ProcessorPipeline::Instance().OnTileRemovedFromBoard();
    // The processors may have ended the dungeon: then there is no board left to refill.
    if (spawnNextTile && IsCurrent(board))
    {
        board->SettleGravity();
        BoardPresenter::Get().SettleGravity();
        DungeonState* dungeon = CurrentRun::Dungeon();
        SpawnNextTileTask::Execute(&dungeon->DungeonDeck, board, position, nullptr, true);
    }
    TaskRoutines::Complete(task);
}

engine::Routine RemoveTileFromBoardTask::StartExecute(std::shared_ptr<Tile> tile, Board* board,
                                                      std::shared_ptr<Task> task)
{
    co_await DeselectSelectedTile::StartExecute(board, tile.get(), true, nullptr);
    if (board == nullptr)
    {
        board = DungeonBoard();
    }
    if (board != nullptr && IsCurrent(board))
    {
        board->RemoveTile(tile.get());
        ProcessorPipeline::Instance().OnTileRemovedFromBoard();
    }
    TaskRoutines::Complete(task);
}

} // namespace game
