#pragma once

#include "model/TileFilter.h"

namespace game
{

// Passes potions.
class PotionFilter final : public TileFilter
{
public:
    bool Filter(Tile* tile) const override;
};

} // namespace game
