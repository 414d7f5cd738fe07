#include "effects/abilities/stealth/NinjaTraining.h"

#include "effects/items/attack/IncreaseBaseAttack.h"
#include "model/Tile.h"

#include <vector>

namespace game
{

NinjaTraining::NinjaTraining() = default;

NinjaTraining::~NinjaTraining() = default;

void NinjaTraining::Apply()
{
    IncreaseBaseAttack::Execute();
}

void NinjaTraining::OnThisTileAcquired()
{
    if (const game::Tile* tile = GetTile())
    {
        for (const auto& effect : std::vector(tile->EffectsReadOnly()))
        {
            effect->Uncharge();
        }
    }
}

} // namespace game
