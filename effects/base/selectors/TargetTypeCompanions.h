#pragma once

#include "model/Effect.h"

namespace game
{

// Lists the tiles of its tile's belt that carry a companion's effect, in slot order.
class TargetTypeCompanions final : public Effect
{
public:
    TargetTypeCompanions();
    ~TargetTypeCompanions() override;

    TileList ValidTargets() const override;

private:
    static bool HasCompanionEffect(const game::Tile& tile);
};

} // namespace game
