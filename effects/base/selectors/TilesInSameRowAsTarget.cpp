#include "effects/base/selectors/TilesInSameRowAsTarget.h"

#include "effects/base/selectors/SelectorSupport.h"
#include "engine/json/ObjectMapping.h"
#include "model/Board.h"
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

Effect::TileList TilesInSameRowAsTarget::ValidTargets() const
{
    const std::shared_ptr<game::Tile> target = Target();
    const Board* board = selection::DungeonBoard();
    if (target == nullptr || board == nullptr)
    {
        return {};
    }
    return selection::Where(
        board->TilesInRow(target.get()), [this, &target](game::Tile& tile)
        { return &tile != target.get() && (_filter == nullptr || _filter->Filter(&tile)); });
}

} // namespace game
