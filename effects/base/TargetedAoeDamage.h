#pragma once

#include "effects/base/TargetedEffect.h"
#include "model/DamageType.h"

#include <vector>

namespace game
{

// A targeted effect that acts on its target and then on each monster next to it; both steps do
// nothing here, for subclasses to fill.
class TargetedAoeDamage : public TargetedEffect
{
public:
    TargetedAoeDamage();
    ~TargetedAoeDamage() override;

    void Describe(engine::ObjectMapper& mapper);
    bool Apply(game::Tile* target) override;
    using TargetedEffect::Apply;
    // The neighbours of the target that the second step reaches: its monsters.
    TileList GetAffectedNonTargetTiles(game::Tile* target) const;
    virtual void ApplyToTargetTile(game::Tile* /*target*/) {}
    virtual void ApplyToNonTargetTile(game::Tile* /*tile*/) {}

    game::DamageType DamageType = game::DamageType::None;
};

} // namespace game
