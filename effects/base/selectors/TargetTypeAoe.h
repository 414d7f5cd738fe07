#pragma once

#include "effects/base/Effect.h"

namespace game
{

// Lists every monster on its tile's board, targetable or not, in cell order.
class TargetTypeAoe final : public Effect
{
public:
    TargetTypeAoe();
    ~TargetTypeAoe() override;

    TileList ValidTargets() const override;
};

} // namespace game
