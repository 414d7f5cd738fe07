#include "effects/base/selectors/TilesInSameRowAsTarget.h"

#include "effects/base/EffectContext.h"
#include "engine/json/ObjectMapping.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Tile.h"

#include <utility>

namespace game
{

TilesInSameRowAsTarget::TilesInSameRowAsTarget() = default;

TilesInSameRowAsTarget::TilesInSameRowAsTarget(std::shared_ptr<TileFilter> filter)
    : _filter(std::move(filter))
{
}

TilesInSameRowAsTarget::~TilesInSameRowAsTarget() = default;

void TilesInSameRowAsTarget::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_filter", _filter);
}

bool TilesInSameRowAsTarget::Apply(game::Tile* target)
{
    _target = KeepAlive(target);
    return true;
}

Effect::TileList TilesInSameRowAsTarget::ValidTargets() const
{
    const std::shared_ptr<game::Tile> target = _target.lock();
    const DungeonState* dungeon = CurrentRun::Dungeon();
    if (target == nullptr || dungeon == nullptr || dungeon->Board == nullptr)
    {
        return {};
    }
    TileList targets;
    for (const auto& tile : dungeon->Board->TilesInRow(target.get()))
    {
        if (tile != target && (_filter == nullptr || _filter->Filter(tile.get())))
        {
            targets.push_back(tile);
        }
    }
    return targets;
}

} // namespace game
