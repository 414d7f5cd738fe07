#include "effects/abilities/defense/ArmorUp.h"

#include "core/Stat.h"
#include "core/assets/loaders/EffectsAssets.h"
#include "effects/abilities/AbilitySupport.h"
#include "effects/items/block/AddBlock.h"
#include "model/Belt.h"
#include "model/Item.h"

#include <algorithm>
#include <memory>

namespace game
{

ArmorUp::ArmorUp() = default;

ArmorUp::~ArmorUp() = default;

void ArmorUp::Apply()
{
    const Belt* belt = abilities::BeltOf(GetTile());
    if (belt == nullptr)
    {
        return;
    }
    for (const auto& tile : belt->SafeNonNullTiles())
    {
        Item* item = tile->AsItem();
        if (item == nullptr)
        {
            continue;
        }
        const auto effects = tile->EffectsReadOnly();
        if (!std::any_of(effects.begin(), effects.end(),
                         [](const auto& effect) { return effect->BlockAdded() > 0; }))
        {
            continue;
        }
        tile->AddEffect(std::make_shared<AddBlock>(INCREASE_ARMOR_AMOUNT));
        if (item->Durability != nullptr)
        {
            item->Durability->SetToMax();
        }
        abilities::ShowFx(tile.get(), EffectsAssets::UPGRADE);
        abilities::Sync(tile.get());
    }
}

} // namespace game
