#include "effects/base/triggers/WhenBeforeAcquired.h"

#include <utility>

namespace game
{

WhenBeforeAcquired::WhenBeforeAcquired() = default;

WhenBeforeAcquired::WhenBeforeAcquired(std::shared_ptr<Effect> onTriggerEffect)
    : TriggerEffect(std::move(onTriggerEffect))
{
}

WhenBeforeAcquired::~WhenBeforeAcquired() = default;

void WhenBeforeAcquired::OnBeforeAcquired(Provider* /*context*/, game::Tile* tile)
{
    if (tile != nullptr && tile == GetTile())
    {
        FirePlain();
    }
}

} // namespace game
