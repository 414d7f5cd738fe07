#pragma once

#include "model/Effect.h"

namespace game
{

// Lists the abilities on the board that can be targeted, in cell order.
class TargetTypeAllAbilities final : public Effect
{
public:
    TargetTypeAllAbilities();
    ~TargetTypeAllAbilities() override;

    TileList ValidTargets() const override;
};

} // namespace game
