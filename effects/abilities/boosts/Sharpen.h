#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Gives every melee weapon lying on the board a lasting bonus.
class Sharpen final : public Effect
{
public:
    Sharpen();
    ~Sharpen() override;

    void Apply() override;
    TileList ValidTargets() const override;
    // Points out the weapons it will sharpen.
    void OnActivate() override;
    void OnTileSpawned(game::Tile* tile) override;
    std::string Description() const override;
    bool CanThisTileActivate(game::Tile* tile) const override;
    using Effect::GetCantActivateReason;
    std::string GetCantActivateReason() const override;

    static constexpr int DAMAGE_BONUS = 2;
    static constexpr float PING_SCALE = 2.5f;
};

} // namespace game
