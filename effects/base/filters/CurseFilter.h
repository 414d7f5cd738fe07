#pragma once

#include "effects/base/filters/TileFilter.h"

namespace game
{

// Passes curses, as CurseTileFilter does.
class CurseFilter final : public TileFilter
{
public:
    bool Filter(Tile* tile) const override;
};

} // namespace game
