#pragma once

#include "model/TileFilter.h"

namespace game
{

// Passes shots.
class ShotFilter final : public TileFilter
{
public:
    bool Filter(Tile* tile) const override;
};

} // namespace game
