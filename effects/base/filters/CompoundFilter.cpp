#include "effects/base/filters/CompoundFilter.h"

#include "engine/json/ObjectMapping.h"

#include <algorithm>
#include <utility>

namespace game
{

CompoundFilter::CompoundFilter() : _filters(std::vector<TilePredicate>{}) {}

CompoundFilter::CompoundFilter(std::optional<std::vector<std::shared_ptr<TileFilter>>> filters)
    : Filters(std::move(filters))
{
}

CompoundFilter::~CompoundFilter() = default;

void CompoundFilter::Describe(engine::ObjectMapper& mapper)
{
    mapper.Field("Filters", Filters);
}

bool CompoundFilter::Filter(Tile* tile) const
{
    if (Filters.has_value())
    {
        return std::all_of(Filters->begin(), Filters->end(),
                           [tile](const auto& filter)
                           { return filter != nullptr && filter->Filter(tile); });
    }
    if (_filters.has_value())
    {
        return std::all_of(_filters->begin(), _filters->end(),
                           [tile](const auto& predicate) { return predicate(tile); });
    }
    return false;
}

void CompoundFilter::AddFilter(TilePredicate predicate)
{
    if (predicate && _filters.has_value())
    {
        _filters->push_back(std::move(predicate));
    }
}

} // namespace game
