#pragma once

#include "core/Task.h"

#include <memory>
#include <vector>

namespace game
{

class Board;
class Tile;

// Highlights the board tiles a targeting belt tile may be used on; nothing in battle, where
// the only target is the monster being fought.
class ShowValidTargetsTask final : public Task
{
public:
    ShowValidTargetsTask(std::vector<std::shared_ptr<Tile>> tiles, Board* board);

    void Play() override;

    // In cell order, each occupied cell whose tile is listed.
    static void Execute(const std::vector<std::shared_ptr<Tile>>& tiles, Board* board);

private:
    Board* _board;
    std::vector<std::shared_ptr<Tile>> _tiles;
};

} // namespace game
