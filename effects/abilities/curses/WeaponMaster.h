#pragma once

#include "effects/base/TargetedEffect.h"

namespace game
{

// Picks a board weapon and only redraws it.
class WeaponMaster final : public TargetedEffect
{
public:
    WeaponMaster();
    ~WeaponMaster() override;

    TileList ValidTargets() const override;
    using TargetedEffect::Apply;
    bool Apply(game::Tile* target) override;
};

} // namespace game
