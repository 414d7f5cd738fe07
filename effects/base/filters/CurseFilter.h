#pragma once

#include "model/TileFilter.h"

namespace game
{

// Passes curses, as CurseTileFilter does.
class CurseFilter final : public TileFilter
{
public:
    bool Filter(Tile* tile) const override;
};

} // namespace game
