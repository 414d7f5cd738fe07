#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Extra damage while the hero is hidden.
class BoneDagger final : public Effect
{
public:
    BoneDagger();
    ~BoneDagger() override;

    static constexpr int STEALTH_BONUS = 4;

    int DamageAmount() const override;
    void OnOtherTileAcquired(game::Tile* tile) override;
    std::string Description() const override;
};

} // namespace game
