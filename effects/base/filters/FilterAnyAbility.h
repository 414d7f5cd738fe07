#pragma once

#include "model/TileFilter.h"

namespace game
{

// Passes abilities.
class FilterAnyAbility final : public TileFilter
{
public:
    bool Filter(Tile* tile) const override;
};

} // namespace game
