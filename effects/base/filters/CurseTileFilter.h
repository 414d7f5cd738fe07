#pragma once

#include "model/TileFilter.h"

namespace game
{

// Passes curses.
class CurseTileFilter final : public TileFilter
{
public:
    bool Filter(Tile* tile) const override;
};

} // namespace game
