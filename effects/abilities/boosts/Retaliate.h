#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Gathers a bonus of two with every exchange of blows heard in a battle, cashed in by selecting
// it; the battle's end drops it.
class Retaliate final : public Effect
{
public:
    Retaliate();
    ~Retaliate() override;

    void Describe(engine::ObjectMapper& mapper);
    void OnAfterAttackPhase() override;
    void OnBattleEnd() override;
    int DamageAmount() const override;
    bool CanThisTileActivate(game::Tile* tile) const override;
    using Effect::GetCantActivateReason;
    std::string GetCantActivateReason() const override;
    std::string PrimaryAttributeString() const override;

    static constexpr int BONUS_PER_ATTACK = 2;
    static constexpr float SHOW_DELAY = 0.5f;

private:
    int _attackBonus = 0;
};

} // namespace game
