#include "effects/base/selectors/TargetTypeVisibleMonsters.h"

#include "core/Provider.h"
#include "effects/base/EffectContext.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Tile.h"

namespace game
{

TargetTypeVisibleMonsters::TargetTypeVisibleMonsters() = default;

TargetTypeVisibleMonsters::~TargetTypeVisibleMonsters() = default;

Effect::TileList TargetTypeVisibleMonsters::ValidTargets() const
{
    const Provider* provider = ProviderOf(GetTile());
    const Board* board = provider != nullptr ? provider->GetBoard() : nullptr;
    if (board == nullptr)
    {
        return {};
    }
    TileList targets;
    for (const auto& tile : board->SafeNonNullTiles())
    {
        if (tile->AsMonster() != nullptr)
        {
            targets.push_back(tile);
        }
    }
    return targets;
}

} // namespace game
