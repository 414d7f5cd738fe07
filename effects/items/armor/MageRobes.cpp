#include "effects/items/armor/MageRobes.h"

#include "audio/Sounds.h"
#include "core/assets/loaders/EffectsAssets.h"
#include "effects/items/ActionSupport.h"
#include "effects/items/weapons/WeaponSupport.h"
#include "engine/json/ObjectMapping.h"
#include "model/Belt.h"
#include "model/Tile.h"
#include "presenters/ActionViews.h"

namespace game
{

MageRobes::MageRobes() = default;

MageRobes::~MageRobes() = default;

void MageRobes::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_bonusArmor", _bonusArmor);
}

void MageRobes::OnOtherTileAcquired(game::Tile* tile)
{
    const Belt* belt = actions::DungeonBelt();
    if (tile == nullptr || !tile->IsReplaceable || tile->AsAbility() == nullptr ||
        belt == nullptr || !belt->ContainsTile(GetTile()))
    {
        return;
    }
    weapons::ShowFx(*this, EffectsAssets::DefenseUp);
    ActionViews::Get().PlaySound(Sounds::COMBAT_BUFF_DEFENSIVE);
    ++_bonusArmor;
    actions::SyncTileView(GetTile());
}

int MageRobes::BlockAdded() const
{
    return _bonusArmor + BASE_ARMOR;
}

std::string MageRobes::PrimaryAttributeString() const
{
    return std::to_string(_bonusArmor);
}

} // namespace game
