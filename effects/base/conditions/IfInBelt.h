#pragma once

#include "effects/base/IRequiresTarget.h"
#include "effects/base/TriggerEffect.h"

#include <memory>

namespace game
{

// Holds while its tile sits in the belt, and applies its child only then, plainly or aimed at a
// target.
class IfInBelt final : public TriggerEffect, public IRequiresTarget
{
public:
    IfInBelt();
    explicit IfInBelt(std::shared_ptr<Effect> triggerEffect);
    ~IfInBelt() override;

    IRequiresTarget* AsRequiresTarget() override { return this; }
    bool IsConditionMet() const override;
    void Apply() override;
    bool Apply(game::Tile* target) override;
};

} // namespace game
