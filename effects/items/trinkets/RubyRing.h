#pragma once

#include "effects/base/IRequiresTarget.h"
#include "model/Effect.h"

#include <string>

namespace game
{

// Burns a burning monster for a few piercing fire points; a kill raises the hero's base attack
// by one.
class RubyRing final : public Effect, public IRequiresTarget
{
public:
    RubyRing();
    ~RubyRing() override;

    void Describe(engine::ObjectMapper& mapper);
    IRequiresTarget* AsRequiresTarget() override { return this; }
    std::string Description() const override;
    TileList ValidTargets() const override;
    bool CanThisTileActivate(game::Tile* tile) const override;
    std::string PrimaryAttributeString() const override;
    std::string GetCantActivateReason() const override;
    using Effect::Apply;
    using Effect::GetCantActivateReason;
    bool Apply(game::Tile* target) override;

    int DAMAGE_AMOUNT = 4;
};

} // namespace game
