#include "effects/base/providers/TilesMatchingFilterCountProvider.h"

#include "engine/json/ObjectMapping.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"

#include <algorithm>
#include <utility>

namespace game
{

TilesMatchingFilterCountProvider::TilesMatchingFilterCountProvider() = default;

TilesMatchingFilterCountProvider::TilesMatchingFilterCountProvider(
    std::shared_ptr<TileFilter> filter)
    : Filter(std::move(filter))
{
}

TilesMatchingFilterCountProvider::~TilesMatchingFilterCountProvider() = default;

void TilesMatchingFilterCountProvider::Describe(engine::ObjectMapper& mapper)
{
    mapper.Field("Filter", Filter);
}

int TilesMatchingFilterCountProvider::Value() const
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon == nullptr || dungeon->Board == nullptr || Filter == nullptr)
    {
        return 0;
    }
    const auto cells = dungeon->Board->SafeNonNullTiles();
    return static_cast<int>(std::count_if(cells.begin(), cells.end(),
                                          [this](const auto& tile)
                                          { return Filter->Filter(tile.get()); }));
}

} // namespace game
