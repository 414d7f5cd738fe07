#include "effects/base/conditions/IfMinionFromTombstone.h"

#include "model/Minion.h"
#include "rules/TileUtil.h"

#include <utility>

namespace game
{

IfMinionFromTombstone::IfMinionFromTombstone() = default;

IfMinionFromTombstone::IfMinionFromTombstone(std::shared_ptr<Effect> triggerEffect)
    : TriggerEffect(std::move(triggerEffect))
{
}

IfMinionFromTombstone::~IfMinionFromTombstone() = default;

bool IfMinionFromTombstone::Apply(game::Tile* target)
{
    const Minion* minion = target != nullptr ? target->AsMinion() : nullptr;
    if (minion == nullptr || !TileUtil::IsTombstone(minion->OriginalSource.get()) ||
        !GiveChildTile())
    {
        return false;
    }
    OnTriggerEffect->Apply();
    return true;
}

} // namespace game
