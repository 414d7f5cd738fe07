#include "effects/items/weapons/ButchersCleaver.h"

#include "effects/items/ActionSupport.h"
#include "effects/items/weapons/WeaponSupport.h"
#include "model/Monster.h"
#include "text/StringResource.h"
#include "text/strings/Items.h"

namespace game
{

ButchersCleaver::ButchersCleaver() = default;

ButchersCleaver::~ButchersCleaver() = default;

int ButchersCleaver::DamageAmount() const
{
    const Monster* monster = weapons::BattleMonster();
    const bool isHurt = monster != nullptr && monster->CurrentHp() < monster->MaxHp();
    return isHurt ? BASE_DAMAGE + BONUS_DAMAGE : BASE_DAMAGE;
}

std::string ButchersCleaver::PrimaryAttributeString() const
{
    return std::to_string(DamageAmount());
}

void ButchersCleaver::OnAfterAttackPhase()
{
    actions::SyncTileView(GetTile());
}

std::string ButchersCleaver::Description() const
{
    return StringResource::Format(StringResource::Items::BUTCHER_CLEAVER_DESCRIPTION, BONUS_DAMAGE);
}

} // namespace game
