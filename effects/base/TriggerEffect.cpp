#include "effects/base/TriggerEffect.h"

#include "effects/base/IRequiresTarget.h"
#include "engine/json/ObjectMapping.h"

#include <utility>

namespace game
{

TriggerEffect::TriggerEffect()
{
    // After a saved run is resumed the child knows its tile again.
    OnGameResumeAction = [this]
    {
        if (OnTriggerEffect != nullptr)
        {
            OnTileAttached();
        }
    };
    HealthBonusOnAcquire = [this](game::Tile* tile)
    {
        if (OnTriggerEffect == nullptr || !IsConditionMet())
        {
            return 0;
        }
        GiveChildTile();
        return OnTriggerEffect->HealthBonusOnAcquire ? OnTriggerEffect->HealthBonusOnAcquire(tile)
                                                     : 0;
    };
}

TriggerEffect::TriggerEffect(std::shared_ptr<Effect> onTriggerEffect) : TriggerEffect()
{
    OnTriggerEffect = std::move(onTriggerEffect);
}

TriggerEffect::~TriggerEffect() = default;

void TriggerEffect::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("OnTriggerEffect", OnTriggerEffect);
}

int TriggerEffect::ModifyAttackPassively(int attack) const
{
    if (!IsConditionMet() || !GiveChildTile())
    {
        return attack;
    }
    return OnTriggerEffect->ModifyAttackPassively(attack);
}

void TriggerEffect::Apply()
{
    if (IsConditionMet())
    {
        FirePlain();
    }
}

void TriggerEffect::OnTileAttached()
{
    if (GiveChildTile())
    {
        OnTriggerEffect->OnTileAttached();
    }
}

int TriggerEffect::ModifyDirectDamage(game::Tile* tile, int damage, Monster* target) const
{
    if (!IsConditionMet() || !GiveChildTile())
    {
        return damage;
    }
    return OnTriggerEffect->ModifyDirectDamage(tile, damage, target);
}

int TriggerEffect::GetDirectDamage(Monster* target) const
{
    if (!IsConditionMet() || !GiveChildTile())
    {
        return 0;
    }
    return OnTriggerEffect->GetDirectDamage(target);
}

void TriggerEffect::OnHeroFinishedAttack()
{
    if (IsConditionMet() && GiveChildTile())
    {
        OnTriggerEffect->OnHeroFinishedAttack();
    }
}

bool TriggerEffect::GiveChildTile() const
{
    if (OnTriggerEffect == nullptr)
    {
        return false;
    }
    OnTriggerEffect->SetTile(GetTile());
    return true;
}

void TriggerEffect::Fire(game::Tile* target) const
{
    if (GiveChildTile())
    {
        ApplyWithTarget(OnTriggerEffect.get(), target);
    }
}

void TriggerEffect::FirePlain() const
{
    if (GiveChildTile())
    {
        OnTriggerEffect->Apply();
    }
}

} // namespace game
