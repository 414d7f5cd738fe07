#pragma once

#include "effects/base/providers/ValueProvider.h"

namespace game
{

class Tile;

// The block its tile adds, summed over the tile's effects; 0 with no tile.
class ValueProvider::BlockOfThisTile final : public IProvidesValue<int>
{
public:
    BlockOfThisTile();
    explicit BlockOfThisTile(game::Tile* tile);
    ~BlockOfThisTile() override;

    int Value() const override;

    // The tile is not saved: its effect is.
    game::Tile* Tile = nullptr;
};

} // namespace game
