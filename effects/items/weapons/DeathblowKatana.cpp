#include "effects/items/weapons/DeathblowKatana.h"

#include "effects/items/ActionSupport.h"
#include "effects/items/weapons/WeaponSupport.h"
#include "engine/json/ObjectMapping.h"
#include "text/strings/Errors.h"

namespace game
{
namespace
{

constexpr int USES_AFTER_PARRY = 2;

} // namespace

DeathblowKatana::DeathblowKatana()
{
    OnParryAction = [this]
    {
        _useCounter = USES_AFTER_PARRY;
        actions::SyncTileView(GetTile());
    };
}

DeathblowKatana::~DeathblowKatana() = default;

void DeathblowKatana::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_useCounter", _useCounter);
}

int DeathblowKatana::DamageAmount() const
{
    return DAMAGE;
}

void DeathblowKatana::OnAfterAttackPhase()
{
    if (!weapons::IsSelected(GetTile()))
    {
        return;
    }
    --_useCounter;
    weapons::Deselect(GetTile());
    actions::SyncTileView(GetTile());
}

void DeathblowKatana::OnBattleEnd()
{
    _useCounter = 0;
    actions::SyncTileView(GetTile());
}

bool DeathblowKatana::CanThisTileActivate(game::Tile* /*tile*/) const
{
    return _useCounter > 0;
}

std::string DeathblowKatana::GetCantActivateReason() const
{
    return StringResource::Errors::USABLE_AFTER_PARRY;
}

std::string DeathblowKatana::PrimaryAttributeString() const
{
    return std::to_string(DAMAGE);
}

} // namespace game
