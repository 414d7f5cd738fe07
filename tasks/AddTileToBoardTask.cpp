#include "tasks/AddTileToBoardTask.h"

#include "model/Board.h"
#include "model/Tile.h"

#include <utility>

namespace game
{

AddTileToBoardTask::AddTileToBoardTask(std::shared_ptr<Tile> tile, Board* board, int position)
    : _tile(std::move(tile)), _position(position), _board(board)
{
}

void AddTileToBoardTask::Play()
{
    if (_board != nullptr && _position >= 0 && _position < static_cast<int>(_board->Tiles.size()))
    {
        _board->AddTile(_tile, _position);
    }
    NotifyCompletion();
}

} // namespace game
