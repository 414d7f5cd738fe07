#include "effects/base/triggers/WhenTileUsedToTarget.h"

#include "effects/base/IRequiresTarget.h"

#include <utility>

namespace game
{

WhenTileUsedToTarget::WhenTileUsedToTarget() = default;

WhenTileUsedToTarget::WhenTileUsedToTarget(std::shared_ptr<Effect> onTriggerEffect)
    : TriggerEffect(std::move(onTriggerEffect))
{
}

WhenTileUsedToTarget::~WhenTileUsedToTarget() = default;

void WhenTileUsedToTarget::OnTargeted(game::Tile* /*targetedTile*/, game::Tile* targetedBy)
{
    if (targetedBy == nullptr || OnTriggerEffect == nullptr)
    {
        return;
    }
    if (IRequiresTarget* targeted = OnTriggerEffect->AsRequiresTarget())
    {
        GiveChildTile();
        targeted->Apply(targetedBy);
    }
}

} // namespace game
