#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Heals the hero; spent by a use, it recharges the next time a monster is burned while it sits
// in the belt.
class Warmblooded final : public Effect
{
public:
    Warmblooded();
    ~Warmblooded() override;

    void Describe(engine::ObjectMapper& mapper);
    void Recharge() override;
    void OnClone() override;
    void Apply() override;
    int GetRechargeCounter() const override;
    std::string PrimaryAttributeString() const override;
    bool CanThisTileActivate(game::Tile* tile) const override;
    using Effect::GetCantActivateReason;
    std::string GetCantActivateReason() const override;
    std::string Description() const override;

    static constexpr int HEAL_AMOUNT = 2;
    static constexpr const char* BURN_ID = "Burn";

private:
    bool _isCharged = true;
};

} // namespace game
