#pragma once

#include "effects/base/IRequiresTarget.h"
#include "model/Effect.h"

#include <string>

namespace game
{

// Stuns the monster being fought, but only one that is alone in its board row; taking the
// blackjack hides the hero in stealth.
class Blackjack final : public Effect, public IRequiresTarget
{
public:
    Blackjack();
    ~Blackjack() override;

    IRequiresTarget* AsRequiresTarget() override { return this; }
    using Effect::Apply;
    bool Apply(game::Tile* target) override;
    void OnThisTileAcquired() override;
    bool CanThisTileActivate(game::Tile* tile) const override;
    std::string GetCantActivateReason() const override;
    using Effect::GetCantActivateReason;
};

} // namespace game
