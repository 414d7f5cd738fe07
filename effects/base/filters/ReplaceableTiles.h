#pragma once

#include "model/TileFilter.h"

namespace game
{

// Passes tiles that may be replaced.
class ReplaceableTiles final : public TileFilter
{
public:
    bool Filter(Tile* tile) const override;
};

} // namespace game
