#include "effects/base/triggers/WhenGravityFinished.h"

#include <utility>

namespace game
{

WhenGravityFinished::WhenGravityFinished() = default;

WhenGravityFinished::WhenGravityFinished(std::shared_ptr<Effect> onTriggerEffect)
    : TriggerEffect(std::move(onTriggerEffect))
{
}

WhenGravityFinished::~WhenGravityFinished() = default;

void WhenGravityFinished::OnGravityFinished()
{
    FirePlain();
}

} // namespace game
