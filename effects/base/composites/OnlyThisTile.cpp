#include "effects/base/composites/OnlyThisTile.h"

#include <utility>

namespace game
{

OnlyThisTile::OnlyThisTile() = default;

OnlyThisTile::OnlyThisTile(std::shared_ptr<Effect> onTriggerEffect)
    : TriggerEffect(std::move(onTriggerEffect))
{
}

OnlyThisTile::~OnlyThisTile() = default;

bool OnlyThisTile::Apply(game::Tile* target)
{
    if (target == nullptr || target != GetTile() || OnTriggerEffect == nullptr)
    {
        return false;
    }
    OnTriggerEffect->SetTile(target);
    OnTriggerEffect->Apply();
    return true;
}

} // namespace game
