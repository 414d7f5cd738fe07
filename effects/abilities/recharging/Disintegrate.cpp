#include "effects/abilities/recharging/Disintegrate.h"

#include "effects/abilities/AbilitySupport.h"
#include "effects/abilities/recharging/SelfRecharge.h"
#include "engine/json/ObjectMapping.h"
#include "model/Monster.h"
#include "model/Tile.h"
#include "text/StringResource.h"
#include "text/strings/Abilities.h"
#include "text/strings/Errors.h"

namespace game
{

Disintegrate::Disintegrate() = default;

Disintegrate::~Disintegrate() = default;

void Disintegrate::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_canUse", _canUse);
    mapper.Field("_tilesAcquired", _tilesAcquired);
    mapper.Field("_damage", _damage);
}

bool Disintegrate::Apply(game::Tile* target)
{
    _canUse = false;
    _tilesAcquired = 0;
    Monster* monster = target != nullptr ? target->AsMonster() : nullptr;
    abilities::Hit(monster, nullptr, _damage, true, DamageType::Fire);
    _damage += 1;
    abilities::Sync(GetTile());
    return monster != nullptr;
}

int Disintegrate::GetRechargeCounter() const
{
    return _canUse ? 0 : ACQUIRE_TO_RECHARGE - _tilesAcquired;
}

void Disintegrate::OnClone()
{
    _canUse = true;
    _tilesAcquired = 0;
    abilities::Sync(GetTile());
}

std::string Disintegrate::PrimaryAttributeString() const
{
    return std::to_string(_damage);
}

std::string Disintegrate::Description() const
{
    return StringResource::Format(StringResource::Abilities::DISINTEGRATE_DESCRIPTION,
                                  ACQUIRE_TO_RECHARGE);
}

bool Disintegrate::CanThisTileActivate(game::Tile* /*tile*/) const
{
    return _canUse;
}

std::string Disintegrate::GetCantActivateReason() const
{
    return StringResource::Errors::ACQUIRE_ABILITIES;
}

void Disintegrate::OnOtherTileAcquired(game::Tile* tile)
{
    if (tile == nullptr || tile->AsAbility() == nullptr || !tile->IsReplaceable ||
        !selfrecharge::IsInBelt(GetTile()))
    {
        return;
    }
    _tilesAcquired += 1;
    if (_tilesAcquired >= ACQUIRE_TO_RECHARGE && !_canUse)
    {
        Recharge();
    }
    abilities::Sync(GetTile());
}

void Disintegrate::Recharge()
{
    _canUse = true;
    _tilesAcquired = 0;
    selfrecharge::Announce(GetTile());
}

} // namespace game
