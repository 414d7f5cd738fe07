#pragma once

#include "effects/base/filters/TileFilter.h"

namespace game
{

// Passes blessings.
class BlessingFilter final : public TileFilter
{
public:
    bool Filter(Tile* tile) const override;
};

} // namespace game
