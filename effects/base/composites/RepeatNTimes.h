#pragma once

#include "effects/base/IRequiresTarget.h"
#include "effects/base/TriggerEffect.h"

#include <memory>

namespace game
{

// Applies its child a fixed number of times in a row, with the target when it has one.
class RepeatNTimes final : public TriggerEffect, public IRequiresTarget
{
public:
    RepeatNTimes();
    RepeatNTimes(int nTimes, std::shared_ptr<Effect> triggerEffect);
    ~RepeatNTimes() override;

    void Describe(engine::ObjectMapper& mapper);
    IRequiresTarget* AsRequiresTarget() override { return this; }
    // As with no target.
    void Apply() override;
    // False only without a child.
    bool Apply(game::Tile* target) override;

    int NTimes = 0;
};

} // namespace game
