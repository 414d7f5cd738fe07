#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// A cleaver that bites deeper into a monster that has already lost hit points.
class ButchersCleaver final : public Effect
{
public:
    ButchersCleaver();
    ~ButchersCleaver() override;

    int DamageAmount() const override;
    std::string PrimaryAttributeString() const override;
    void OnAfterAttackPhase() override;
    std::string Description() const override;

    int BASE_DAMAGE = 2;
    int BONUS_DAMAGE = 2;
};

} // namespace game
