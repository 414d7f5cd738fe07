#include "effects/abilities/creation/Meditate.h"

#include "core/assets/loaders/EffectsAssets.h"
#include "effects/abilities/AbilitySupport.h"
#include "effects/items/gold/CostReduction.h"
#include "model/Board.h"
#include "model/Tile.h"

#include <memory>

namespace game
{

Meditate::Meditate() = default;

Meditate::~Meditate() = default;

void Meditate::Apply()
{
    const Board* board = abilities::BoardOf(GetTile());
    if (board == nullptr)
    {
        return;
    }
    for (const auto& tile : board->AllAbilities())
    {
        if (tile->IsCurse || tile->IsBlessing)
        {
            continue;
        }
        tile->AddEffect(std::make_shared<CostReduction>(COST_REDUCTION));
        abilities::Sync(tile.get());
        abilities::ShowFx(tile.get(), EffectsAssets::UPGRADE);
    }
}

} // namespace game
