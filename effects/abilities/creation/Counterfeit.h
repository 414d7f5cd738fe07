#pragma once

#include "effects/base/IRequiresTarget.h"
#include "model/Effect.h"

#include <string>

namespace game
{

// Conjures two free, one-use copies of a board item into the dungeon deck; the item itself stays.
class Counterfeit final : public Effect, public IRequiresTarget
{
public:
    Counterfeit();
    ~Counterfeit() override;

    IRequiresTarget* AsRequiresTarget() override { return this; }
    using Effect::Apply;
    bool Apply(game::Tile* target) override;
    TileList ValidTargets() const override;
    bool CanThisTileActivate(game::Tile* tile) const override;
    using Effect::GetCantActivateReason;
    std::string GetCantActivateReason() const override;

    static constexpr int COPIES = 2;
    static constexpr int COST_REDUCTION = 99;
};

} // namespace game
