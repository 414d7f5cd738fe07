#pragma once

#include "effects/base/TriggerEffect.h"

#include <memory>

namespace game
{

// Holds while the hero of its tile is at the maximum of its hit points.
class WhenHeroFullHealth final : public TriggerEffect
{
public:
    WhenHeroFullHealth();
    explicit WhenHeroFullHealth(std::shared_ptr<Effect> triggerEffect);
    ~WhenHeroFullHealth() override;

    bool IsConditionMet() const override;
};

} // namespace game
