#pragma once

#include "model/Effect.h"

namespace game
{

// Lists the melee weapons on the board, in cell order.
class TargetTypeWeapons final : public Effect
{
public:
    TargetTypeWeapons();
    ~TargetTypeWeapons() override;

    TileList ValidTargets() const override;
};

} // namespace game
