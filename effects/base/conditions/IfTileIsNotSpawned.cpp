#include "effects/base/conditions/IfTileIsNotSpawned.h"

#include "model/Tile.h"

#include <utility>

namespace game
{

IfTileIsNotSpawned::IfTileIsNotSpawned() = default;

IfTileIsNotSpawned::IfTileIsNotSpawned(std::shared_ptr<Effect> triggerEffect)
    : TriggerEffect(std::move(triggerEffect))
{
}

IfTileIsNotSpawned::~IfTileIsNotSpawned() = default;

bool IfTileIsNotSpawned::Apply(game::Tile* target)
{
    if (target == nullptr || target->IsSpawned || OnTriggerEffect == nullptr)
    {
        return false;
    }
    IRequiresTarget* targeted = OnTriggerEffect->AsRequiresTarget();
    if (targeted == nullptr)
    {
        return false;
    }
    GiveChildTile();
    targeted->Apply(target);
    return true;
}

} // namespace game
