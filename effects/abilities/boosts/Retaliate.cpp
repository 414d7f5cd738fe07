#include "effects/abilities/boosts/Retaliate.h"

#include "audio/Sounds.h"
#include "core/DelayedAction.h"
#include "core/assets/loaders/EffectsAssets.h"
#include "effects/abilities/AbilitySupport.h"
#include "engine/json/ObjectMapping.h"
#include "model/Tile.h"
#include "text/strings/Errors.h"

#include <memory>

namespace game
{

Retaliate::Retaliate() = default;

Retaliate::~Retaliate() = default;

void Retaliate::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_attackBonus", _attackBonus);
}

void Retaliate::OnAfterAttackPhase()
{
    _attackBonus += BONUS_PER_ATTACK;
    const std::weak_ptr<Effect> self = weak_from_this();
    DelayedAction(
        [self]
        {
            const auto alive = self.lock();
            if (alive == nullptr)
            {
                return;
            }
            abilities::ShowFx(alive->GetTile(), EffectsAssets::AttackUp);
            abilities::PlaySound(Sounds::COMBAT_BUFF_OFFENSIVE);
            abilities::Sync(alive->GetTile());
        },
        SHOW_DELAY)
        .Start(true);
}

void Retaliate::OnBattleEnd()
{
    _attackBonus = 0;
}

int Retaliate::DamageAmount() const
{
    return _attackBonus;
}

bool Retaliate::CanThisTileActivate(game::Tile* /*tile*/) const
{
    return _attackBonus > 0;
}

std::string Retaliate::GetCantActivateReason() const
{
    return StringResource::Errors::TILE_NO_EFFECT;
}

std::string Retaliate::PrimaryAttributeString() const
{
    return abilities::Plus(_attackBonus);
}

} // namespace game
