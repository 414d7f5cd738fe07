#pragma once

#include "model/TileFilter.h"

namespace game
{

// Passes a monster that is the very tile held in one of the top three cells of the current board.
class TopRowEnemyFilter final : public TileFilter
{
public:
    bool Filter(Tile* tile) const override;
};

} // namespace game
