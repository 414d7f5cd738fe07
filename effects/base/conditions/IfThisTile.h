#pragma once

#include "effects/base/IRequiresTarget.h"
#include "effects/base/TriggerEffect.h"

#include <memory>

namespace game
{

// Applies its child when it is aimed at its own tile; the child then acts for that tile.
class IfThisTile final : public TriggerEffect, public IRequiresTarget
{
public:
    IfThisTile();
    explicit IfThisTile(std::shared_ptr<Effect> triggerEffect);
    ~IfThisTile() override;

    IRequiresTarget* AsRequiresTarget() override { return this; }
    using TriggerEffect::Apply;
    bool Apply(game::Tile* target) override;
};

} // namespace game
