#include "effects/base/selectors/TargetTypeAllItems.h"

#include "effects/base/selectors/SelectorSupport.h"
#include "model/Tile.h"

namespace game
{

TargetTypeAllItems::TargetTypeAllItems() = default;

TargetTypeAllItems::~TargetTypeAllItems() = default;

Effect::TileList TargetTypeAllItems::ValidTargets() const
{
    return selection::OnBoardWhere(selection::BoardAround(GetTile()), [](const game::Tile& tile)
                                   { return tile.AsItem() != nullptr && tile.CanBeTargeted(); });
}

} // namespace game
