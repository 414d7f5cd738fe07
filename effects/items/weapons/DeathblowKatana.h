#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Usable for two exchanges after a parry, and deselected after each; locked again when a
// battle ends.
class DeathblowKatana final : public Effect
{
public:
    DeathblowKatana();
    ~DeathblowKatana() override;

    void Describe(engine::ObjectMapper& mapper);
    int DamageAmount() const override;
    void OnAfterAttackPhase() override;
    void OnBattleEnd() override;
    bool CanThisTileActivate(game::Tile* tile) const override;
    std::string GetCantActivateReason() const override;
    using Effect::GetCantActivateReason;
    std::string PrimaryAttributeString() const override;

    int DAMAGE = 9;

private:
    int _useCounter = 0;
};

} // namespace game
