#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Limits a thrown item to monsters it can reach without armour in the way; the damage itself is
// another effect of the same tile. Block does not stop it.
class Shuriken final : public Effect
{
public:
    Shuriken();
    ~Shuriken() override;

    TileList ValidTargets() const override;
    bool CanThisTileActivate(game::Tile* tile) const override;
    std::string GetCantActivateReason() const override;
    using Effect::GetCantActivateReason;
};

} // namespace game
