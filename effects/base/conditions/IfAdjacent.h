#pragma once

#include "effects/base/IRequiresTarget.h"
#include "effects/base/TriggerEffect.h"

#include <memory>

namespace game
{

// Applies its child to a target next to its own tile, while its own tile is on the board.
class IfAdjacent final : public TriggerEffect, public IRequiresTarget
{
public:
    IfAdjacent();
    explicit IfAdjacent(std::shared_ptr<Effect> triggerEffect);
    ~IfAdjacent() override;

    IRequiresTarget* AsRequiresTarget() override { return this; }
    using TriggerEffect::Apply;
    bool Apply(game::Tile* target) override;

private:
    bool IsNextToOwnTile(const game::Tile* target) const;
};

} // namespace game
