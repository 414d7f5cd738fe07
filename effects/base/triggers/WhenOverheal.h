#pragma once

#include "effects/base/TriggerEffect.h"

#include <memory>

namespace game
{

// Applies its child when a heal goes past the hero's maximum.
class WhenOverheal final : public TriggerEffect
{
public:
    WhenOverheal();
    explicit WhenOverheal(std::shared_ptr<Effect> onTriggerEffect);
    ~WhenOverheal() override;

    void OnOverheal(Provider* context, int overhealAmount) override;
};

} // namespace game
