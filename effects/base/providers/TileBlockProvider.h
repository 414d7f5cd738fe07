#pragma once

#include "effects/base/providers/IProvidesValue.h"

namespace game
{

class Tile;

// The block a tile adds, summed over its effects; 0 with no tile.
class TileBlockProvider final : public IProvidesValue<int>
{
public:
    TileBlockProvider();
    explicit TileBlockProvider(game::Tile* tile);
    ~TileBlockProvider() override;

    int Value() const override;

private:
    game::Tile* _attachedTile = nullptr;
};

} // namespace game
