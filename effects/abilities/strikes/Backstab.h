#pragma once

#include "effects/base/IRequiresTarget.h"
#include "model/Effect.h"

#include <string>

namespace game
{

// The hero's piercing stab, only at a monster alone in its row unless the hero has stealth.
class Backstab final : public Effect, public IRequiresTarget
{
public:
    Backstab();
    ~Backstab() override;

    IRequiresTarget* AsRequiresTarget() override { return this; }
    using Effect::Apply;
    bool Apply(game::Tile* target) override;
    TileList ValidTargets() const override;
    bool CanThisTileActivate(game::Tile* tile) const override;
    using Effect::GetCantActivateReason;
    std::string GetCantActivateReason() const override;
    std::string PrimaryAttributeString() const override;
    std::string Description() const override;

    static constexpr int DAMAGE = 6;
};

} // namespace game
