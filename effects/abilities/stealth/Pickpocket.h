#pragma once

#include "effects/base/IRequiresTarget.h"
#include "model/Effect.h"

#include <string>

namespace game
{

// Spends the hero's stealth: gold, and the chosen monster back into the dungeon deck.
class Pickpocket final : public Effect, public IRequiresTarget
{
public:
    Pickpocket();
    ~Pickpocket() override;

    IRequiresTarget* AsRequiresTarget() override { return this; }
    using Effect::Apply;
    bool Apply(game::Tile* target) override;
    std::string Description() const override;
    bool CanThisTileActivate(game::Tile* tile) const override;
    using Effect::GetCantActivateReason;
    std::string GetCantActivateReason() const override;

    static constexpr int GOLD_GAINED = 2;
};

} // namespace game
