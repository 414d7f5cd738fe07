#pragma once

#include "core/Task.h"

#include <memory>

namespace game
{

class Board;
class Tile;

// Puts a tile into a cell with the board's tile-added event, and completes.
class AddTileToBoardTask final : public Task
{
public:
    AddTileToBoardTask(std::shared_ptr<Tile> tile, Board* board, int position);

    void Play() override;

private:
    std::shared_ptr<Tile> _tile;
    int _position;
    Board* _board;
};

} // namespace game
