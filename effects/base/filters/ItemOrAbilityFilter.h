#pragma once

#include "model/TileFilter.h"

namespace game
{

// Passes items and abilities.
class ItemOrAbilityFilter final : public TileFilter
{
public:
    bool Filter(Tile* tile) const override;
};

} // namespace game
