#pragma once

#include "effects/base/IRequiresTarget.h"
#include "effects/base/TriggerEffect.h"

#include <memory>

namespace game
{

// Applies its child plainly for a minion raised from a tombstone.
class IfMinionFromTombstone final : public TriggerEffect, public IRequiresTarget
{
public:
    IfMinionFromTombstone();
    explicit IfMinionFromTombstone(std::shared_ptr<Effect> triggerEffect);
    ~IfMinionFromTombstone() override;

    IRequiresTarget* AsRequiresTarget() override { return this; }
    using TriggerEffect::Apply;
    bool Apply(game::Tile* target) override;
};

} // namespace game
