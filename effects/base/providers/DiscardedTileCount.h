#pragma once

#include "effects/base/providers/ValueProvider.h"

namespace game
{

class Tile;

// The tiles discarded in this dungeon.
class ValueProvider::DiscardedTileCount final : public IProvidesValue<int>
{
public:
    DiscardedTileCount();
    explicit DiscardedTileCount(game::Tile* attachedTile);
    ~DiscardedTileCount() override;

    int Value() const override;

    game::Tile* AttachedTile = nullptr;
};

} // namespace game
