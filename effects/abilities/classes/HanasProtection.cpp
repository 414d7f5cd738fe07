#include "effects/abilities/classes/HanasProtection.h"

#include "audio/Sounds.h"
#include "core/assets/loaders/EffectsAssets.h"
#include "effects/abilities/AbilitySupport.h"
#include "effects/base/providers/TileBlockProvider.h"
#include "effects/items/block/AddBlock.h"
#include "model/Tile.h"
#include "text/StringResource.h"
#include "text/strings/Abilities.h"

#include <vector>

namespace game
{

HanasProtection::HanasProtection() = default;

HanasProtection::~HanasProtection() = default;

void HanasProtection::OnFuse(game::Tile* tileToFuseWith)
{
    game::Tile* own = GetTile();
    if (tileToFuseWith == nullptr || own == nullptr)
    {
        return;
    }
    int block = 0;
    for (const auto& effect : std::vector(tileToFuseWith->EffectsReadOnly()))
    {
        block += effect->BlockAdded();
    }
    for (const auto& effect : own->EffectsReadOnly())
    {
        if (auto* addBlock = dynamic_cast<AddBlock*>(effect.get()))
        {
            addBlock->UpdateBlockAmount(block);
            break;
        }
    }
    if (own->GetView() != nullptr)
    {
        abilities::PlaySound(Sounds::COMBAT_BUFF_DEFENSIVE);
        abilities::ShowFx(own, EffectsAssets::DefenseUp);
        abilities::Sync(own);
    }
}

std::string HanasProtection::Description() const
{
    const TileBlockProvider block(GetTile());
    return StringResource::Format(StringResource::Abilities::HanasProtectionDescription,
                                  block.Value());
}

} // namespace game
