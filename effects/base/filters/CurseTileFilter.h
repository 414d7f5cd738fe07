#pragma once

#include "effects/base/filters/TileFilter.h"

namespace game
{

// Passes curses.
class CurseTileFilter final : public TileFilter
{
public:
    bool Filter(Tile* tile) const override;
};

} // namespace game
