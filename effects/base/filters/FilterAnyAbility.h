#pragma once

#include "effects/base/filters/TileFilter.h"

namespace game
{

// Passes abilities.
class FilterAnyAbility final : public TileFilter
{
public:
    bool Filter(Tile* tile) const override;
};

} // namespace game
