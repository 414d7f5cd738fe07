#pragma once

#include "effects/base/IRequiresTarget.h"
#include "effects/base/TriggerEffect.h"

#include <memory>

namespace game
{

// Applies its child to a targeted monster that the targeting has left at 0 hit points.
class WhenSlayTargetedEnemy final : public TriggerEffect, public IRequiresTarget
{
public:
    WhenSlayTargetedEnemy();
    explicit WhenSlayTargetedEnemy(std::shared_ptr<Effect> onTriggerEffect);
    ~WhenSlayTargetedEnemy() override;

    using TriggerEffect::Apply;
    IRequiresTarget* AsRequiresTarget() override { return this; }
    // True when the target is a monster, slain or not.
    bool Apply(game::Tile* target) override;
};

} // namespace game
