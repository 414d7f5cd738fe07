#include "effects/base/selectors/TargetTypeAllAbilities.h"

#include "effects/base/selectors/SelectorSupport.h"
#include "model/Tile.h"

namespace game
{

TargetTypeAllAbilities::TargetTypeAllAbilities() = default;

TargetTypeAllAbilities::~TargetTypeAllAbilities() = default;

Effect::TileList TargetTypeAllAbilities::ValidTargets() const
{
    return selection::OnBoardWhere(selection::DungeonBoard(), [](const game::Tile& tile)
                                   { return tile.AsAbility() != nullptr && tile.CanBeTargeted(); });
}

} // namespace game
