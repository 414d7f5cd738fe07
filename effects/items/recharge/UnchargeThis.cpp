#include "effects/items/recharge/UnchargeThis.h"

#include "engine/json/ObjectMapping.h"
#include "model/Tile.h"

#include <memory>
#include <vector>

namespace game
{

UnchargeThis::UnchargeThis() = default;

UnchargeThis::~UnchargeThis() = default;

void UnchargeThis::Apply()
{
    if (const Tile* tile = GetTile())
    {
        // A copy: an uncharge may change the tile's list.
        const std::vector<std::shared_ptr<Effect>> effects = tile->EffectsReadOnly();
        for (const auto& effect : effects)
        {
            effect->Uncharge();
        }
    }
}

} // namespace game
