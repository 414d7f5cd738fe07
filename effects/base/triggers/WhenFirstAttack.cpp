#include "effects/base/triggers/WhenFirstAttack.h"

#include "core/assets/loaders/EffectsAssets.h"
#include "effects/base/EffectContext.h"
#include "effects/base/IRequiresTarget.h"
#include "engine/json/ObjectMapping.h"
#include "model/Monster.h"
#include "presenters/ActionViews.h"

#include <utility>

namespace game
{

WhenFirstAttack::WhenFirstAttack() = default;

WhenFirstAttack::WhenFirstAttack(std::shared_ptr<Effect> onTriggerEffect)
    : TriggerEffect(std::move(onTriggerEffect))
{
}

WhenFirstAttack::~WhenFirstAttack() = default;

void WhenFirstAttack::Describe(engine::ObjectMapper& mapper)
{
    TriggerEffect::Describe(mapper);
    mapper.Field("_isFirstAttack", _isFirstAttack);
}

void WhenFirstAttack::OnBattleBegin()
{
    _isFirstAttack = true;
}

void WhenFirstAttack::OnHeroFinishedAttack()
{
    if (OnTriggerEffect == nullptr || IsActiveUnitAMinion())
    {
        return;
    }
    if (_isFirstAttack)
    {
        GiveChildTile();
        if (IRequiresTarget* targeted = OnTriggerEffect->AsRequiresTarget())
        {
            Monster* monster = BattleMonsterOf(ProviderOf(GetTile()));
            const std::shared_ptr<Tile> held =
                monster != nullptr ? monster->shared_from_this() : nullptr;
            targeted->Apply(monster);
            if (monster != nullptr)
            {
                ActionViews::Get().ShowFxOnTile(*monster, EffectsAssets::SHADOWBOLT);
            }
        }
        else
        {
            OnTriggerEffect->Apply();
        }
    }
    _isFirstAttack = false;
}

} // namespace game
