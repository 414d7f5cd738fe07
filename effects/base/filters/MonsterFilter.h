#pragma once

#include "effects/base/filters/TileFilter.h"

namespace game
{

// Passes monsters.
class MonsterFilter final : public TileFilter
{
public:
    bool Filter(Tile* tile) const override;
};

} // namespace game
