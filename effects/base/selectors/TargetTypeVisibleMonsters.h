#pragma once

#include "effects/base/Effect.h"

namespace game
{

// Lists every monster on its tile's board, targetable or not, in cell order; nothing when its tile
// has no locator.
class TargetTypeVisibleMonsters final : public Effect
{
public:
    TargetTypeVisibleMonsters();
    ~TargetTypeVisibleMonsters() override;

    TileList ValidTargets() const override;
};

} // namespace game
