#pragma once

#include "effects/base/TriggerEffect.h"

#include <memory>

namespace game
{

// Holds while its tile sits in a belt slot, selected or not.
class IsActiveInBelt final : public TriggerEffect
{
public:
    IsActiveInBelt();
    explicit IsActiveInBelt(std::shared_ptr<Effect> triggerEffect);
    ~IsActiveInBelt() override;

    bool IsConditionMet() const override;
};

} // namespace game
