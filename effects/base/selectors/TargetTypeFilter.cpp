#include "effects/base/selectors/TargetTypeFilter.h"

#include "engine/json/ObjectMapping.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Tile.h"

#include <utility>

namespace game
{

TargetTypeFilter::TargetTypeFilter() = default;

TargetTypeFilter::TargetTypeFilter(std::shared_ptr<TileFilter> filter) : Filter(std::move(filter))
{
}

TargetTypeFilter::~TargetTypeFilter() = default;

void TargetTypeFilter::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("Filter", Filter);
}

Effect::TileList TargetTypeFilter::ValidTargets() const
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    const Board* board = dungeon != nullptr ? dungeon->Board.get() : nullptr;
    if (board == nullptr)
    {
        return {};
    }
    TileList targets;
    for (const auto& tile : board->SafeNonNullTiles())
    {
        if (Filter != nullptr && Filter->Filter(tile.get()))
        {
            targets.push_back(tile);
        }
    }
    return targets;
}

} // namespace game
