#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Hits the monsters that are frozen already, then freezes every monster on the board.
class Blizzard final : public Effect
{
public:
    Blizzard();
    ~Blizzard() override;

    void Apply() override;
    TileList ValidTargets() const override;
    bool CanThisTileActivate(game::Tile* tile) const override;
    using Effect::GetCantActivateReason;
    std::string GetCantActivateReason() const override;
    std::string Description() const override;
    std::string PrimaryAttributeString() const override;

    static constexpr int DAMAGE = 4;
};

} // namespace game
