#include "effects/base/providers/ThornAmountForTileProvider.h"

#include "model/Effect.h"
#include "model/Tile.h"

namespace game
{

ThornAmountForTileProvider::ThornAmountForTileProvider() = default;

ThornAmountForTileProvider::ThornAmountForTileProvider(game::Tile* tile) : _tile(tile) {}

ThornAmountForTileProvider::~ThornAmountForTileProvider() = default;

int ThornAmountForTileProvider::Value() const
{
    if (_tile == nullptr)
    {
        return 0;
    }
    int total = 0;
    for (const auto& effect : _tile->EffectsReadOnly())
    {
        total += effect->GetThornsAmount();
    }
    return total;
}

} // namespace game
