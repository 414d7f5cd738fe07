#pragma once

#include "effects/base/IRequiresTarget.h"
#include "effects/base/TriggerEffect.h"

#include <memory>

namespace game
{

// Applies its child plainly when it is aimed at its own tile, and does nothing for any other
// target.
class OnlyThisTile final : public TriggerEffect, public IRequiresTarget
{
public:
    OnlyThisTile();
    explicit OnlyThisTile(std::shared_ptr<Effect> onTriggerEffect);
    ~OnlyThisTile() override;

    using TriggerEffect::Apply;
    IRequiresTarget* AsRequiresTarget() override { return this; }
    bool Apply(game::Tile* target) override;
};

} // namespace game
