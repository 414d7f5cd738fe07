#pragma once

#include "effects/base/TriggerEffect.h"

#include <memory>

namespace game
{

// Applies its child whenever the hero is healed.
class WhenHeroHealed final : public TriggerEffect
{
public:
    WhenHeroHealed();
    explicit WhenHeroHealed(std::shared_ptr<Effect> onTriggerEffect);
    ~WhenHeroHealed() override;

private:
    void Listen();
};

} // namespace game
