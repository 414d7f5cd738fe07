#pragma once

#include "effects/base/IRequiresTarget.h"
#include "model/Effect.h"

#include <string>

namespace game
{

// Kills a poisoned monster, then poisons and hurts the monsters next to it.
class Plaguebringer final : public Effect, public IRequiresTarget
{
public:
    Plaguebringer();
    ~Plaguebringer() override;

    IRequiresTarget* AsRequiresTarget() override { return this; }
    using Effect::Apply;
    bool Apply(game::Tile* target) override;
    TileList ValidTargets() const override;
    bool CanThisTileActivate(game::Tile* tile) const override;
    using Effect::GetCantActivateReason;
    std::string GetCantActivateReason() const override;
    std::string Description() const override;

    static constexpr int KILL_DAMAGE = 99;
    static constexpr int DAMAGE = 4;
    // Shown one higher: buff levels count from 0.
    static constexpr int POISON_LEVEL = 1;
};

} // namespace game
