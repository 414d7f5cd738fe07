#pragma once

#include "model/TileFilter.h"

namespace game
{

// Passes melee weapons.
class WeaponsOnly final : public TileFilter
{
public:
    bool Filter(Tile* tile) const override;
};

} // namespace game
