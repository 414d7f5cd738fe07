#pragma once

#include "effects/base/IRequiresTarget.h"
#include "model/Effect.h"

#include <string>

namespace game
{

// Hits a bottom-row monster for the hero's base attack and brings a gold.
class Charge final : public Effect, public IRequiresTarget
{
public:
    Charge();
    ~Charge() override;

    IRequiresTarget* AsRequiresTarget() override { return this; }
    using Effect::Apply;
    bool Apply(game::Tile* target) override;
    std::string PrimaryAttributeString() const override;
    std::string Description() const override;
    bool CanThisTileActivate(game::Tile* tile) const override;
    using Effect::GetCantActivateReason;
    std::string GetCantActivateReason() const override;

    // The dungeon hero's base attack, else the base.
    int TotalDamage() const;

    static constexpr int BASE_HERO_ATTACK = 2;
    static constexpr int GOLD_GAINED = 1;
};

} // namespace game
