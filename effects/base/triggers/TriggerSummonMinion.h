#pragma once

#include "effects/base/TriggerEffect.h"

#include <memory>

namespace game
{

// Applies its child to every minion summoned into the belt.
class TriggerSummonMinion final : public TriggerEffect
{
public:
    TriggerSummonMinion();
    explicit TriggerSummonMinion(std::shared_ptr<Effect> onTriggerEffect);
    ~TriggerSummonMinion() override;

    void OnMinionSummoned(Minion* minion) override;
};

} // namespace game
