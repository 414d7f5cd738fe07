#pragma once

#include "model/Effect.h"

namespace game
{

// Lists the minions of its tile's belt, companions included, in slot order.
class TargetTypeAllMinions final : public Effect
{
public:
    TargetTypeAllMinions();
    ~TargetTypeAllMinions() override;

    TileList ValidTargets() const override;
};

} // namespace game
