#include "effects/base/selectors/TargetTypeFilter.h"

#include "effects/base/selectors/SelectorSupport.h"
#include "engine/json/ObjectMapping.h"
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
    if (Filter == nullptr)
    {
        return {};
    }
    return selection::OnBoardWhere(selection::DungeonBoard(),
                                   [this](game::Tile& tile) { return Filter->Filter(&tile); });
}

} // namespace game
