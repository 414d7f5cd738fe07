#include "effects/base/triggers/WhenParry.h"

#include "effects/base/EffectContext.h"
#include "effects/base/IRequiresTarget.h"
#include "engine/json/ObjectMapping.h"
#include "model/Belt.h"
#include "model/Monster.h"

#include <utility>

namespace game
{

WhenParry::WhenParry()
{
    Listen();
}

WhenParry::WhenParry(std::shared_ptr<Effect> onTriggerEffect)
    : TriggerEffect(std::move(onTriggerEffect))
{
    Listen();
}

WhenParry::WhenParry(std::shared_ptr<Effect> onTriggerEffect, bool mustBeActive)
    : WhenParry(std::move(onTriggerEffect))
{
    _mustBeActive = mustBeActive;
}

WhenParry::~WhenParry() = default;

void WhenParry::Describe(engine::ObjectMapper& mapper)
{
    TriggerEffect::Describe(mapper);
    mapper.Field("_mustBeActive", _mustBeActive);
    mapper.Field("_canTrigger", _canTrigger);
}

void WhenParry::Listen()
{
    OnParryAction = [this]
    {
        if (_mustBeActive)
        {
            const Belt* belt = BeltOf(GetTile());
            if (belt == nullptr || !belt->IsTileSelected(GetTile()))
            {
                return;
            }
        }
        if (OnTriggerEffect == nullptr || !_canTrigger)
        {
            return;
        }
        GiveChildTile();
        _canTrigger = false;
        ApplyWithTarget(OnTriggerEffect.get(), BattleMonsterOf(ProviderOf(GetTile())));
    };
}

void WhenParry::OnAfterAttackPhase()
{
    _canTrigger = true;
}

} // namespace game
