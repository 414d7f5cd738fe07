#include "effects/items/belt/CantEquipOtherItemsOfType.h"

#include "effects/items/ActionSupport.h"
#include "engine/json/ObjectMapping.h"
#include "model/Belt.h"
#include "model/Item.h"
#include "model/ItemTypeNames.h"
#include "text/strings/Errors.h"

#include <memory>

namespace game
{

CantEquipOtherItemsOfType::CantEquipOtherItemsOfType()
{
    InstallBattleBegin();
}

CantEquipOtherItemsOfType::CantEquipOtherItemsOfType(ItemType bannedType) : BannedType(bannedType)
{
    InstallBattleBegin();
}

CantEquipOtherItemsOfType::~CantEquipOtherItemsOfType() = default;

void CantEquipOtherItemsOfType::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("BannedType", BannedType);
}

bool CantEquipOtherItemsOfType::CanSiblingTileActivate(game::Tile* tile) const
{
    const Item* item = tile != nullptr ? tile->AsItem() : nullptr;
    return item == nullptr || tile == GetTile() || item->ItemType != BannedType;
}

std::string CantEquipOtherItemsOfType::GetCantActivateReason() const
{
    return BannedType == ItemType::Armor ? StringResource::Errors::ARMOR_CANT_ACTIVATE
                                         : StringResource::Errors::WEAPON_IMMUNE;
}

void CantEquipOtherItemsOfType::OnActivate()
{
    Effect::OnActivate();
    DeselectBanned(GetTile());
}

void CantEquipOtherItemsOfType::InstallBattleBegin()
{
    OnBattleBeginAction = [this] { DeselectBanned(nullptr); };
}

void CantEquipOtherItemsOfType::DeselectBanned(const game::Tile* exception) const
{
    Belt* belt = actions::DungeonBelt();
    if (belt == nullptr)
    {
        return;
    }
    for (const auto& tile : belt->Tiles)
    {
        const Item* item = tile != nullptr ? tile->AsItem() : nullptr;
        if (item != nullptr && tile.get() != exception && item->ItemType == BannedType &&
            belt->IsTileSelected(tile.get()))
        {
            actions::Deselect(tile.get(), belt);
        }
    }
}

} // namespace game
