#pragma once

#include "effects/base/filters/TileFilter.h"

namespace game
{

// Passes tiles that may be replaced.
class ReplaceableTiles final : public TileFilter
{
public:
    bool Filter(Tile* tile) const override;
};

} // namespace game
