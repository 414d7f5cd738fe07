#pragma once

#include "model/Effect.h"

namespace game
{

// Lists the monsters on the board that can be targeted, in cell order.
class TargetTypeAllMonsters final : public Effect
{
public:
    TargetTypeAllMonsters();
    ~TargetTypeAllMonsters() override;

    TileList ValidTargets() const override;
};

} // namespace game
