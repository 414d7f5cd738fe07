#include "effects/base/triggers/TriggerSummonMinion.h"

#include "model/Minion.h"

#include <utility>

namespace game
{

TriggerSummonMinion::TriggerSummonMinion() = default;

TriggerSummonMinion::TriggerSummonMinion(std::shared_ptr<Effect> onTriggerEffect)
    : TriggerEffect(std::move(onTriggerEffect))
{
}

TriggerSummonMinion::~TriggerSummonMinion() = default;

void TriggerSummonMinion::OnMinionSummoned(Minion* minion)
{
    Fire(minion);
}

} // namespace game
