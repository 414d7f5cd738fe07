#pragma once

#include "effects/base/IRequiresTarget.h"
#include "effects/base/TriggerEffect.h"

#include <memory>

namespace game
{

// Applies a targeted child to a copy of the target with an identity of its own, marked as made
// during play; a headless copy has no presence on screen. The child acts for the original target.
class CloneTarget final : public TriggerEffect, public IRequiresTarget
{
public:
    CloneTarget();
    CloneTarget(std::shared_ptr<Effect> triggerEffect, bool isHeadless);
    ~CloneTarget() override;

    void Describe(engine::ObjectMapper& mapper);
    using TriggerEffect::Apply;
    IRequiresTarget* AsRequiresTarget() override { return this; }
    // True also when the child takes no target and so was not applied.
    bool Apply(game::Tile* target) override;

    bool IsHeadless = false;
};

} // namespace game
