#pragma once

#include "effects/base/IRequiresTarget.h"
#include "effects/base/TriggerEffect.h"

#include <memory>

namespace game
{

// Applies a targeted child to a target that was not made during play; a child that takes no target
// is never applied.
class IfTileIsNotSpawned final : public TriggerEffect, public IRequiresTarget
{
public:
    IfTileIsNotSpawned();
    explicit IfTileIsNotSpawned(std::shared_ptr<Effect> triggerEffect);
    ~IfTileIsNotSpawned() override;

    IRequiresTarget* AsRequiresTarget() override { return this; }
    using TriggerEffect::Apply;
    bool Apply(game::Tile* target) override;
};

} // namespace game
