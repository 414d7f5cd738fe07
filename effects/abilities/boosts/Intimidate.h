#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Adds to the hero's blow while the hero has more health than the monster fought, and lets go
// of its selection as soon as that no longer holds.
class Intimidate final : public Effect
{
public:
    Intimidate();
    ~Intimidate() override;

    int DamageAmount() const override;
    std::string Description() const override;
    std::string PrimaryAttributeString() const override;
    bool CanThisTileActivate(game::Tile* tile) const override;
    using Effect::GetCantActivateReason;
    std::string GetCantActivateReason() const override;
    void OnBattleBegin() override;
    void OnDamageTaken(int amount) override;

    static constexpr int DAMAGE_AMOUNT = 2;

private:
    void DeselectIfRefused();
};

} // namespace game
