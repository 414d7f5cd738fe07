#pragma once

#include "model/TileFilter.h"

namespace game
{

// Passes monsters.
class MonsterFilter final : public TileFilter
{
public:
    bool Filter(Tile* tile) const override;
};

} // namespace game
