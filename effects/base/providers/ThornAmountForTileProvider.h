#pragma once

#include "effects/base/providers/IProvidesValue.h"

namespace game
{

class Tile;

// The thorns a tile adds, summed over its effects; 0 with no tile.
class ThornAmountForTileProvider final : public IProvidesValue<int>
{
public:
    ThornAmountForTileProvider();
    explicit ThornAmountForTileProvider(game::Tile* tile);
    ~ThornAmountForTileProvider() override;

    int Value() const override;

private:
    game::Tile* _tile = nullptr;
};

} // namespace game
