#pragma once

#include "model/Effect.h"

namespace game
{

// Lists the targetable monsters that carry no mark, in cell order.
class TargetTypeUnmarkedEnemy final : public Effect
{
public:
    TargetTypeUnmarkedEnemy();
    ~TargetTypeUnmarkedEnemy() override;

    TileList ValidTargets() const override;
};

} // namespace game
