#include "effects/abilities/recharging/Warmblooded.h"

#include "core/Provider.h"
#include "effects/abilities/AbilitySupport.h"
#include "effects/abilities/recharging/SelfRecharge.h"
#include "engine/json/ObjectMapping.h"
#include "model/Buff.h"
#include "model/Hero.h"
#include "model/Tile.h"
#include "tasks/HealTask.h"
#include "text/StringResource.h"
#include "text/strings/Abilities.h"
#include "text/strings/Errors.h"

namespace game
{

Warmblooded::Warmblooded()
{
    OnBuffAppliedToMonsterAction = [this](Monster* /*monster*/, Buff* buff)
    {
        if (buff != nullptr && buff->Id == BURN_ID && !_isCharged)
        {
            Recharge();
        }
    };
}

Warmblooded::~Warmblooded() = default;

void Warmblooded::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_isCharged", _isCharged);
}

void Warmblooded::Recharge()
{
    _isCharged = true;
    selfrecharge::Announce(GetTile());
}

void Warmblooded::OnClone()
{
    _isCharged = true;
    abilities::Sync(GetTile());
}

void Warmblooded::Apply()
{
    game::Tile* tile = GetTile();
    Provider* provider = tile != nullptr ? tile->Provider : nullptr;
    Hero* hero = provider != nullptr ? provider->GetHero() : abilities::HeroOf(tile);
    if (hero != nullptr)
    {
        HealTask::Execute(hero, HEAL_AMOUNT, tile, "");
    }
    _isCharged = false;
    abilities::Sync(tile);
}

int Warmblooded::GetRechargeCounter() const
{
    return _isCharged ? 0 : 1;
}

std::string Warmblooded::PrimaryAttributeString() const
{
    return std::to_string(HEAL_AMOUNT);
}

bool Warmblooded::CanThisTileActivate(game::Tile* /*tile*/) const
{
    return _isCharged;
}

std::string Warmblooded::GetCantActivateReason() const
{
    return StringResource::Errors::WARMBLOODED;
}

std::string Warmblooded::Description() const
{
    return StringResource::Format(StringResource::Abilities::WARMBLOODED_DESCRIPTION, HEAL_AMOUNT);
}

} // namespace game
