#include "effects/base/conditions/IfThisTile.h"

#include <utility>

namespace game
{

IfThisTile::IfThisTile() = default;

IfThisTile::IfThisTile(std::shared_ptr<Effect> triggerEffect)
    : TriggerEffect(std::move(triggerEffect))
{
}

IfThisTile::~IfThisTile() = default;

bool IfThisTile::Apply(game::Tile* target)
{
    if (target == nullptr || target != GetTile() || OnTriggerEffect == nullptr)
    {
        return false;
    }
    OnTriggerEffect->SetTile(target);
    ApplyWithTarget(OnTriggerEffect.get(), target);
    return true;
}

} // namespace game
