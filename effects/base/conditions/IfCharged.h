#pragma once

#include "effects/base/TriggerEffect.h"

#include <memory>

namespace game
{

// Holds while its tile is an ability that is ready: none of its effects counts a recharge above 0.
class IfCharged final : public TriggerEffect
{
public:
    IfCharged();
    explicit IfCharged(std::shared_ptr<Effect> triggerEffect);
    ~IfCharged() override;

    bool IsConditionMet() const override;
};

} // namespace game
