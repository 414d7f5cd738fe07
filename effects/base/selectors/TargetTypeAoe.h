#pragma once

#include "model/Effect.h"

namespace game
{

// Lists every monster on its tile's board, targetable or not, in cell order; nothing when its tile
// has no locator. The other selectors of the same list derive from it and add nothing but their
// names, which the saves keep.
class TargetTypeAoe : public Effect
{
public:
    TargetTypeAoe();
    ~TargetTypeAoe() override;

    TileList ValidTargets() const override;
};

} // namespace game
