#include "core/Stat.h"
#include "core/assets/loaders/CoreUiAssetsLoader.h"
#include "model/Belt.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Item.h"
#include "model/Unit.h"
#include "model/buffs/Disarm.h"
#include "tasks/SelectTileInBeltTask.h"
#include "text/strings/Buffs.h"
#include "text/strings/Errors.h"

namespace game
{
namespace
{

bool IsWeapon(const Tile* tile)
{
    const Item* item = tile != nullptr ? tile->AsItem() : nullptr;
    return item != nullptr && item->ItemType == ItemType::Attack;
}

} // namespace

Disarm::Disarm()
{
    Name = StringResource::Buffs::DISARM;
    Description = StringResource::Buffs::DISARM_DESCRIPTION;
    Sprite = CoreUiAssetsLoader::ICON_DISARM;
}

void Disarm::Attach(Unit* unit)
{
    Buff::Attach(unit);
    const DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon != nullptr && dungeon->Belt != nullptr)
    {
        for (const auto& tile : dungeon->Belt->SafeActiveTiles())
        {
            const Item* item = tile->AsItem();
            if (IsWeapon(tile.get()) && item->Durability != nullptr &&
                item->Durability->Current() > 0)
            {
                SelectTileInBeltTask::Execute(tile.get(), dungeon->Belt.get(), false);
            }
        }
    }
    SetLevel(1);
}

std::string Disarm::CantActivateReason() const
{
    return StringResource::Errors::DISARMED;
}

void Disarm::AfterAttack()
{
    const auto keepAlive = weak_from_this().lock();
    SetLevel(Level() - 1);
    if (Level() <= 0 && GetUnit() != nullptr)
    {
        GetUnit()->RemoveBuff(this);
    }
}

void Disarm::AfterLeaveBattle()
{
    if (GetUnit() != nullptr)
    {
        GetUnit()->RemoveBuff(this);
    }
}

bool Disarm::CanTileActivate(Tile* tile) const
{
    return !IsWeapon(tile);
}

} // namespace game
