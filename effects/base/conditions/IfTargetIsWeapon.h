#pragma once

#include "effects/base/IRequiresTarget.h"
#include "effects/base/TriggerEffect.h"

#include <memory>

namespace game
{

// Applies its child to a weapon: a melee or a ranged item.
class IfTargetIsWeapon final : public TriggerEffect, public IRequiresTarget
{
public:
    IfTargetIsWeapon();
    explicit IfTargetIsWeapon(std::shared_ptr<Effect> triggerEffect);
    ~IfTargetIsWeapon() override;

    IRequiresTarget* AsRequiresTarget() override { return this; }
    using TriggerEffect::Apply;
    bool Apply(game::Tile* target) override;

private:
    static bool IsWeapon(const game::Tile& target);
};

} // namespace game
