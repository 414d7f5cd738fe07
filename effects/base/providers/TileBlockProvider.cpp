#include "effects/base/providers/TileBlockProvider.h"

#include "model/Effect.h"
#include "model/Tile.h"

namespace game
{

TileBlockProvider::TileBlockProvider() = default;

TileBlockProvider::TileBlockProvider(game::Tile* tile) : _attachedTile(tile) {}

TileBlockProvider::~TileBlockProvider() = default;

int TileBlockProvider::Value() const
{
    if (_attachedTile == nullptr)
    {
        return 0;
    }
    int total = 0;
    for (const auto& effect : _attachedTile->EffectsReadOnly())
    {
        total += effect->BlockAdded();
    }
    return total;
}

} // namespace game
