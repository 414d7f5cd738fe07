#pragma once

#include "effects/base/IRequiresTarget.h"
#include "model/Effect.h"

#include <string>

namespace game
{

// Takes a cheap board weapon for free, and a second copy of it with it.
class DualWield final : public Effect, public IRequiresTarget
{
public:
    DualWield();
    ~DualWield() override;

    IRequiresTarget* AsRequiresTarget() override { return this; }
    using Effect::Apply;
    bool Apply(game::Tile* target) override;
    TileList ValidTargets() const override;
    bool CanThisTileActivate(game::Tile* tile) const override;
    using Effect::GetCantActivateReason;
    std::string GetCantActivateReason() const override;

    static constexpr int MAX_COST = 2;
};

} // namespace game
