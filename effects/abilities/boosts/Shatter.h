#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Selectable only against a frozen monster; each blow of the hero then stuns it for its next
// attack.
class Shatter final : public Effect
{
public:
    Shatter();
    ~Shatter() override;

    void OnHeroFinishedAttack() override;
    std::string Description() const override;
    bool WillApplyStunOnAttack(Provider* provider) const override;
    bool CanThisTileActivate(game::Tile* tile) const override;
    using Effect::GetCantActivateReason;
    std::string GetCantActivateReason() const override;

    // The numbers of the tile's own attack bonus and recharge, which its text names.
    static constexpr int ATTACK_BONUS = 4;
    static constexpr int RECHARGE_ROUNDS = 8;
};

} // namespace game
