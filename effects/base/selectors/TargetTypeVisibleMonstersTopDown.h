#pragma once

#include "effects/base/Effect.h"

namespace game
{

// Lists every monster on its tile's board in cell order, as TargetTypeVisibleMonsters does.
class TargetTypeVisibleMonstersTopDown final : public Effect
{
public:
    TargetTypeVisibleMonstersTopDown();
    ~TargetTypeVisibleMonstersTopDown() override;

    TileList ValidTargets() const override;
};

} // namespace game
