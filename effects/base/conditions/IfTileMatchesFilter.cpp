#include "effects/base/conditions/IfTileMatchesFilter.h"

#include "engine/json/ObjectMapping.h"

#include <algorithm>
#include <utility>

namespace game
{

IfTileMatchesFilter::IfTileMatchesFilter() = default;

IfTileMatchesFilter::IfTileMatchesFilter(std::shared_ptr<Effect> triggerEffect)
    : TriggerEffect(std::move(triggerEffect))
{
}

IfTileMatchesFilter::IfTileMatchesFilter(std::shared_ptr<TileFilter> filter,
                                         std::shared_ptr<Effect> triggerEffect)
    : TriggerEffect(std::move(triggerEffect)), _tileFilters{std::move(filter)}
{
}

IfTileMatchesFilter::IfTileMatchesFilter(std::vector<std::shared_ptr<TileFilter>> filters,
                                         std::shared_ptr<Effect> triggerEffect)
    : TriggerEffect(std::move(triggerEffect)), _tileFilters(std::move(filters))
{
}

IfTileMatchesFilter::~IfTileMatchesFilter() = default;

void IfTileMatchesFilter::Describe(engine::ObjectMapper& mapper)
{
    TriggerEffect::Describe(mapper);
    mapper.Field("_tileFilter", _tileFilter);
    mapper.Field("_tileFilters", _tileFilters);
}

bool IfTileMatchesFilter::Accepts(game::Tile* target) const
{
    if (_tileFilter != nullptr && !_tileFilter->Filter(target))
    {
        return false;
    }
    return std::all_of(_tileFilters.begin(), _tileFilters.end(),
                       [target](const auto& filter)
                       { return filter != nullptr && filter->Filter(target); });
}

bool IfTileMatchesFilter::Apply(game::Tile* target)
{
    if (target == nullptr || !GiveChildTile() || !(Accepts(target)))
    {
        return false;
    }
    ApplyWithTarget(OnTriggerEffect.get(), target);
    return true;
}

} // namespace game
