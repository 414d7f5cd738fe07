#include "effects/items/usage/RequiresWeapon.h"

#include "effects/items/ActionSupport.h"
#include "model/Belt.h"
#include "model/CurrentRun.h"
#include "model/Item.h"
#include "model/ItemType.h"
#include "text/strings/Errors.h"

namespace game
{

RequiresWeapon::RequiresWeapon()
{
    OnTileActivationChange = [this](game::Tile* /*changed*/)
    {
        game::Tile* own = GetTile();
        Belt* belt = actions::DungeonBelt();
        if (own != nullptr && belt != nullptr && belt->IsTileSelected(own) && !IsConditionMet())
        {
            actions::Deselect(own, belt);
        }
    };
}

RequiresWeapon::~RequiresWeapon() = default;

bool RequiresWeapon::IsConditionMet() const
{
    const Belt* belt = actions::DungeonBelt();
    if (CurrentRun::Dungeon() == nullptr || belt == nullptr)
    {
        return true;
    }
    for (const auto& tile : belt->SelectedTilesReadOnly())
    {
        const Item* item = tile != nullptr ? tile->AsItem() : nullptr;
        if (item != nullptr && item->ItemType == ItemType::Attack)
        {
            return true;
        }
    }
    return false;
}

bool RequiresWeapon::CanThisTileActivate(game::Tile* /*tile*/) const
{
    const game::Tile* own = GetTile();
    return own == nullptr || own->IsConditionMet();
}

std::string RequiresWeapon::GetCantActivateReason() const
{
    return StringResource::Errors::ABILITY_REQUIRES_WEAPON;
}

} // namespace game
