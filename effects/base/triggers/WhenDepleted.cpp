#include "effects/base/triggers/WhenDepleted.h"

#include <utility>

namespace game
{

WhenDepleted::WhenDepleted() = default;

WhenDepleted::WhenDepleted(std::shared_ptr<Effect> onTriggerEffect)
    : TriggerEffect(std::move(onTriggerEffect))
{
}

WhenDepleted::~WhenDepleted() = default;

void WhenDepleted::OnDepleted(Provider* /*context*/, game::Tile* tile)
{
    Fire(tile);
}

} // namespace game
