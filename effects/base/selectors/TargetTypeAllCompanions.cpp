#include "effects/base/selectors/TargetTypeAllCompanions.h"

#include "effects/base/EffectContext.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Minion.h"
#include "model/Tile.h"

namespace game
{

TargetTypeAllCompanions::TargetTypeAllCompanions() = default;

TargetTypeAllCompanions::~TargetTypeAllCompanions() = default;

Effect::TileList TargetTypeAllCompanions::ValidTargets() const
{
    const Belt* belt = BeltOf(GetTile());
    if (belt == nullptr)
    {
        return {};
    }
    TileList targets;
    for (const auto& tile : belt->SafeNonNullTiles())
    {
        if (tile->AsMinion() != nullptr && tile->AsMinion()->IsCompanion())
        {
            targets.push_back(tile);
        }
    }
    return targets;
}

} // namespace game
