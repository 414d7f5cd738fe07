#include "effects/base/triggers/WhenTrapTriggered.h"

#include <utility>

namespace game
{

WhenTrapTriggered::WhenTrapTriggered() = default;

WhenTrapTriggered::WhenTrapTriggered(std::shared_ptr<Effect> onTriggerEffect)
    : TriggerEffect(std::move(onTriggerEffect))
{
}

WhenTrapTriggered::~WhenTrapTriggered() = default;

void WhenTrapTriggered::OnTrapTriggered(game::Tile* trap)
{
    Fire(trap);
}

} // namespace game
