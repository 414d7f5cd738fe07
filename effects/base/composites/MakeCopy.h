#pragma once

#include "effects/base/IRequiresTarget.h"
#include "effects/base/TriggerEffect.h"

#include <memory>

namespace game
{

// Applies its child to a copy of the target, marked as made during play; the copy keeps whatever
// identity the copying gave it.
class MakeCopy final : public TriggerEffect, public IRequiresTarget
{
public:
    MakeCopy();
    explicit MakeCopy(std::shared_ptr<Effect> onTriggerEffect);
    ~MakeCopy() override;

    using TriggerEffect::Apply;
    IRequiresTarget* AsRequiresTarget() override { return this; }
    bool Apply(game::Tile* target) override;
};

} // namespace game
