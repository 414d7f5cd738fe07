#include "effects/base/selectors/TargetTypeAllMinions.h"

#include "effects/base/selectors/SelectorSupport.h"
#include "model/Tile.h"

namespace game
{

TargetTypeAllMinions::TargetTypeAllMinions() = default;

TargetTypeAllMinions::~TargetTypeAllMinions() = default;

Effect::TileList TargetTypeAllMinions::ValidTargets() const
{
    return selection::InBeltWhere(GetTile(), [](const game::Tile& tile)
                                  { return tile.AsMinion() != nullptr; });
}

} // namespace game
