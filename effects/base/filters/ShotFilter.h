#pragma once

#include "effects/base/filters/TileFilter.h"

namespace game
{

// Passes shots.
class ShotFilter final : public TileFilter
{
public:
    bool Filter(Tile* tile) const override;
};

} // namespace game
