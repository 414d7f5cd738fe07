#pragma once

#include "effects/base/TriggerEffect.h"

#include <memory>

namespace game
{

// Applies its child while a minion fights in the hero's place.
class IfActiveUnitIsMinion final : public TriggerEffect
{
public:
    IfActiveUnitIsMinion();
    explicit IfActiveUnitIsMinion(std::shared_ptr<Effect> triggerEffect);
    ~IfActiveUnitIsMinion() override;

    void Apply() override;
};

} // namespace game
