#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// While charged and selected it adds to the hero's blow; the blow spends it, and two hits taken
// while it sits in the belt recharge it.
class RageAbility final : public Effect
{
public:
    RageAbility();
    ~RageAbility() override;

    void Describe(engine::ObjectMapper& mapper);
    std::string PrimaryAttributeString() const override;
    void OnExhausted() override;
    void OnDamageTaken(int amount) override;
    void Recharge() override;
    int GetRechargeCounter() const override;
    void OnClone() override;
    int DamageAmount() const override;
    bool CanThisTileActivate(game::Tile* tile) const override;
    using Effect::GetCantActivateReason;
    std::string GetCantActivateReason() const override;

    static constexpr int DAMAGE_BONUS = 3;
    static constexpr int TIMES_DAMAGED_TO_RECHARGE = 2;

private:
    bool _canUse = true;
    int _timesDamageTaken = 0;
};

} // namespace game
