#include "effects/base/triggers/TriggerThisAcquired.h"

#include <utility>

namespace game
{

TriggerThisAcquired::TriggerThisAcquired() = default;

TriggerThisAcquired::TriggerThisAcquired(std::shared_ptr<Effect> onTriggerEffect)
    : TriggerEffect(std::move(onTriggerEffect))
{
}

TriggerThisAcquired::~TriggerThisAcquired() = default;

void TriggerThisAcquired::OnThisTileAcquired()
{
    Fire(GetTile());
}

} // namespace game
