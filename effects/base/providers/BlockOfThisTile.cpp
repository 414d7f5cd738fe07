#include "effects/base/providers/BlockOfThisTile.h"

#include "model/Effect.h"
#include "model/Tile.h"

namespace game
{

ValueProvider::BlockOfThisTile::BlockOfThisTile() = default;

ValueProvider::BlockOfThisTile::BlockOfThisTile(game::Tile* tile) : Tile(tile) {}

ValueProvider::BlockOfThisTile::~BlockOfThisTile() = default;

int ValueProvider::BlockOfThisTile::Value() const
{
    if (Tile == nullptr)
    {
        return 0;
    }
    int total = 0;
    for (const auto& effect : Tile->EffectsReadOnly())
    {
        total += effect->BlockAdded();
    }
    return total;
}

} // namespace game
