#pragma once

#include "effects/base/filters/TileFilter.h"

namespace game
{

// Passes everything but tombstones.
class NotTombstoneFilter final : public TileFilter
{
public:
    bool Filter(Tile* tile) const override;
};

} // namespace game
