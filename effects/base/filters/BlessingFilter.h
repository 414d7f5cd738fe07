#pragma once

#include "model/TileFilter.h"

namespace game
{

// Passes blessings.
class BlessingFilter final : public TileFilter
{
public:
    bool Filter(Tile* tile) const override;
};

} // namespace game
