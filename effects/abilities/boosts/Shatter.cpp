#include "effects/abilities/boosts/Shatter.h"

#include "effects/abilities/AbilitySupport.h"
#include "effects/base/EffectContext.h"
#include "model/Monster.h"
#include "model/buffs/Stunned.h"
#include "text/StringResource.h"
#include "text/strings/Abilities.h"
#include "text/strings/Errors.h"

#include <memory>

namespace game
{

Shatter::Shatter() = default;

Shatter::~Shatter() = default;

void Shatter::OnHeroFinishedAttack()
{
    if (Monster* monster = abilities::BattleMonsterOf(GetTile()))
    {
        monster->ApplyBuff(std::make_shared<Stunned>(0));
    }
}

std::string Shatter::Description() const
{
    return StringResource::Format(StringResource::Abilities::SHATTER_DESCRIPTION, ATTACK_BONUS,
                                  RECHARGE_ROUNDS);
}

bool Shatter::WillApplyStunOnAttack(Provider* provider) const
{
    const Monster* monster = BattleMonsterOf(provider);
    return monster != nullptr && monster->IsFrozen();
}

bool Shatter::CanThisTileActivate(game::Tile* /*tile*/) const
{
    const Monster* monster = abilities::BattleMonsterOf(GetTile());
    return monster != nullptr && monster->IsFrozen();
}

std::string Shatter::GetCantActivateReason() const
{
    return StringResource::Errors::ENEMY_MUST_BE_FROZEN;
}

} // namespace game
