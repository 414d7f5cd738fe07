#include "effects/base/triggers/WhenMinionDies.h"

#include <utility>

namespace game
{

WhenMinionDies::WhenMinionDies() = default;

WhenMinionDies::WhenMinionDies(std::shared_ptr<Effect> onTriggerEffect)
    : TriggerEffect(std::move(onTriggerEffect))
{
}

WhenMinionDies::~WhenMinionDies() = default;

void WhenMinionDies::OnMinionDied(Minion* /*minion*/)
{
    FirePlain();
}

} // namespace game
