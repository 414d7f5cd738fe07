#include "effects/items/armor/BattlewornGauntlet.h"

#include "audio/Sounds.h"
#include "core/assets/loaders/EffectsAssets.h"
#include "effects/items/recharge/DurabilitySupport.h"
#include "effects/items/weapons/WeaponSupport.h"
#include "model/Item.h"
#include "model/ItemType.h"
#include "presenters/ActionViews.h"

namespace game
{

BattlewornGauntlet::BattlewornGauntlet() = default;

BattlewornGauntlet::~BattlewornGauntlet() = default;

void BattlewornGauntlet::OnOtherTileAcquired(game::Tile* tile)
{
    const Item* item = tile != nullptr ? tile->AsItem() : nullptr;
    const bool isWeapon = item != nullptr && (item->ItemType == ItemType::Attack ||
                                              item->ItemType == ItemType::Ranged);
    if (!isWeapon || !weapons::IsInBelt(GetTile()))
    {
        return;
    }
    weapons::RestoreOne(GetTile());
    ActionViews::Get().PlaySound(Sounds::BUFF_RESTORE_DURABILITY);
    weapons::ShowFx(*this, EffectsAssets::UPGRADE);
}

} // namespace game
