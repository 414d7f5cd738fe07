#pragma once

#include "effects/base/IRequiresTarget.h"
#include "effects/base/TriggerEffect.h"

#include <memory>

namespace game
{

// Holds while its tile is selected in the belt. It applies its child more widely: also when the
// tile was used up during the current attack, so a tile spent by that attack still acts.
class ConditionTileActiveInBelt final : public TriggerEffect, public IRequiresTarget
{
public:
    ConditionTileActiveInBelt();
    explicit ConditionTileActiveInBelt(std::shared_ptr<Effect> triggerEffect);
    ~ConditionTileActiveInBelt() override;

    IRequiresTarget* AsRequiresTarget() override { return this; }
    bool IsConditionMet() const override;
    void Apply() override;
    bool Apply(game::Tile* target) override;

private:
    bool IsSelectedOrSpent() const;
};

} // namespace game
