#include "effects/base/triggers/TriggerOnTargeted.h"

#include <utility>

namespace game
{

TriggerOnTargeted::TriggerOnTargeted() = default;

TriggerOnTargeted::TriggerOnTargeted(std::shared_ptr<Effect> onTriggerEffect)
    : TriggerEffect(std::move(onTriggerEffect))
{
}

TriggerOnTargeted::~TriggerOnTargeted() = default;

void TriggerOnTargeted::OnTargeted(game::Tile* targetedTile, game::Tile* targetedBy)
{
    if (targetedBy != nullptr && targetedBy == GetTile())
    {
        Fire(targetedTile);
    }
}

} // namespace game
