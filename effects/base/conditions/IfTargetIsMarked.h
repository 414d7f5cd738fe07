#pragma once

#include "effects/base/IRequiresTarget.h"
#include "effects/base/TriggerEffect.h"

#include <memory>

namespace game
{

// Applies its child to a marked monster, and lets the child change the direct damage dealt to one,
// whatever else holds.
class IfTargetIsMarked final : public TriggerEffect, public IRequiresTarget
{
public:
    IfTargetIsMarked();
    explicit IfTargetIsMarked(std::shared_ptr<Effect> triggerEffect);
    ~IfTargetIsMarked() override;

    IRequiresTarget* AsRequiresTarget() override { return this; }
    int ModifyDirectDamage(game::Tile* tile, int damage, Monster* target) const override;
    using TriggerEffect::Apply;
    bool Apply(game::Tile* target) override;

    static constexpr const char* MARKED = "Marked";

private:
    static bool IsMarked(const game::Tile* target);
};

} // namespace game
