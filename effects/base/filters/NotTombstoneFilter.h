#pragma once

#include "model/TileFilter.h"

namespace game
{

// Passes everything but tombstones.
class NotTombstoneFilter final : public TileFilter
{
public:
    bool Filter(Tile* tile) const override;
};

} // namespace game
