#include "effects/abilities/recharging/RageAbility.h"

#include "effects/abilities/AbilitySupport.h"
#include "effects/abilities/recharging/SelfRecharge.h"
#include "engine/json/ObjectMapping.h"
#include "model/Tile.h"
#include "tasks/SelectTileInBeltTask.h"
#include "text/strings/Errors.h"

namespace game
{

RageAbility::RageAbility() = default;

RageAbility::~RageAbility() = default;

void RageAbility::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_canUse", _canUse);
    mapper.Field("_timesDamageTaken", _timesDamageTaken);
}

std::string RageAbility::PrimaryAttributeString() const
{
    return abilities::Plus(DAMAGE_BONUS);
}

void RageAbility::OnExhausted()
{
    _canUse = false;
    _timesDamageTaken = 0;
    SelectTileInBeltTask::Execute(GetTile(), abilities::BeltOf(GetTile()), false);
}

void RageAbility::OnDamageTaken(int amount)
{
    if (amount <= 0 || !selfrecharge::IsInBelt(GetTile()))
    {
        return;
    }
    _timesDamageTaken += 1;
    if (_timesDamageTaken >= TIMES_DAMAGED_TO_RECHARGE && !_canUse)
    {
        Recharge();
    }
    abilities::Sync(GetTile());
}

void RageAbility::Recharge()
{
    _canUse = true;
    _timesDamageTaken = 0;
    selfrecharge::Announce(GetTile());
}

int RageAbility::GetRechargeCounter() const
{
    return _canUse ? 0 : TIMES_DAMAGED_TO_RECHARGE - _timesDamageTaken;
}

void RageAbility::OnClone()
{
    _canUse = true;
    _timesDamageTaken = 0;
    abilities::Sync(GetTile());
}

int RageAbility::DamageAmount() const
{
    return _canUse ? DAMAGE_BONUS : 0;
}

bool RageAbility::CanThisTileActivate(game::Tile* /*tile*/) const
{
    return _canUse;
}

std::string RageAbility::GetCantActivateReason() const
{
    return StringResource::Errors::TAKE_DAMAGE_TO_RECHARGE;
}

} // namespace game
