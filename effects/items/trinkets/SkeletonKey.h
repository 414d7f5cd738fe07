#pragma once

#include "effects/base/IRequiresTarget.h"
#include "model/Effect.h"

#include <string>

namespace game
{

// Sends an item or ability on the board back into the dungeon deck (its cell refills from the
// deck) and pays one gold at once.
class SkeletonKey final : public Effect, public IRequiresTarget
{
public:
    SkeletonKey();
    ~SkeletonKey() override;

    IRequiresTarget* AsRequiresTarget() override { return this; }
    TileList ValidTargets() const override;
    std::string GetCantActivateReason() const override;
    using Effect::Apply;
    using Effect::GetCantActivateReason;
    // The gold comes whatever the target; the answer tells whether it was an item or ability.
    bool Apply(game::Tile* target) override;

    static constexpr int GOLD = 1;
};

} // namespace game
