#include "effects/items/trinkets/DartGun.h"

#include "audio/Sounds.h"
#include "core/Stat.h"
#include "core/assets/loaders/EffectsAssets.h"
#include "effects/items/ActionSupport.h"
#include "model/Belt.h"
#include "model/Item.h"
#include "model/ItemType.h"
#include "model/Monster.h"
#include "model/buffs/Poison.h"
#include "presenters/ActionViews.h"
#include "rules/TileUtil.h"
#include "text/strings/Items.h"

#include <memory>

namespace game
{

DartGun::DartGun() = default;

DartGun::~DartGun() = default;

bool DartGun::Apply(game::Tile* target)
{
    Monster* monster = target != nullptr ? target->AsMonster() : nullptr;
    if (monster == nullptr)
    {
        return false;
    }
    TileUtil::ShowPoisonFx(*monster);
    monster->ApplyBuff(std::make_shared<Poison>(POISON_LEVEL));
    return true;
}

void DartGun::OnOtherTileAcquired(game::Tile* tile)
{
    const Item* acquired = tile != nullptr ? tile->AsItem() : nullptr;
    const Belt* belt = actions::DungeonBelt();
    Item* gun = GetTile() != nullptr ? GetTile()->AsItem() : nullptr;
    if (acquired == nullptr || acquired->ItemType != ItemType::Potion || gun == nullptr ||
        belt == nullptr || !belt->ContainsTile(gun) || gun->Durability == nullptr)
    {
        return;
    }
    gun->Durability->Update(1);
    ActionViews::Get().PlaySound(Sounds::BUFF_RESTORE_DURABILITY);
    ActionViews::Get().ShowFxOnTile(*gun, EffectsAssets::UPGRADE);
}

std::string DartGun::Description() const
{
    return StringResource::Items::DART_GUN_DESCRIPTION;
}

} // namespace game
