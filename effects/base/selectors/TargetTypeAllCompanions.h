#pragma once

#include "model/Effect.h"

namespace game
{

// Lists the companions of its tile's belt, in slot order.
class TargetTypeAllCompanions final : public Effect
{
public:
    TargetTypeAllCompanions();
    ~TargetTypeAllCompanions() override;

    TileList ValidTargets() const override;
};

} // namespace game
