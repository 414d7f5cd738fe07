#pragma once

#include "effects/base/IRequiresTarget.h"
#include "effects/base/TriggerEffect.h"

#include <memory>

namespace game
{

// Applies its child to a target in one of the top three cells of the board.
class IfTargetIsTopRow final : public TriggerEffect, public IRequiresTarget
{
public:
    IfTargetIsTopRow();
    explicit IfTargetIsTopRow(std::shared_ptr<Effect> triggerEffect);
    ~IfTargetIsTopRow() override;

    IRequiresTarget* AsRequiresTarget() override { return this; }
    using TriggerEffect::Apply;
    bool Apply(game::Tile* target) override;

private:
    bool IsInTopRow(const game::Tile* target) const;
};

} // namespace game
