#include "effects/base/selectors/TargetTypeAoe.h"

#include "effects/base/selectors/SelectorSupport.h"
#include "model/Tile.h"

namespace game
{

TargetTypeAoe::TargetTypeAoe() = default;

TargetTypeAoe::~TargetTypeAoe() = default;

Effect::TileList TargetTypeAoe::ValidTargets() const
{
    return selection::OnBoardWhere(selection::BoardAround(GetTile()), [](const game::Tile& tile)
                                   { return tile.AsMonster() != nullptr; });
}

} // namespace game
