#pragma once

#include "model/TileFilter.h"

namespace game
{

// Passes items of any kind.
class FilterItemsForHero final : public TileFilter
{
public:
    bool Filter(Tile* tile) const override;
};

} // namespace game
