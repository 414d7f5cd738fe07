#pragma once

#include "effects/base/TriggerEffect.h"

#include <memory>

namespace game
{

// Applies its child once the board has settled after gravity.
class WhenGravityFinished final : public TriggerEffect
{
public:
    WhenGravityFinished();
    explicit WhenGravityFinished(std::shared_ptr<Effect> onTriggerEffect);
    ~WhenGravityFinished() override;

    void OnGravityFinished() override;
};

} // namespace game
