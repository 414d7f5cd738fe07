#include "effects/base/filters/FilterAbilityWithCostLessThan.h"

#include "engine/json/ObjectMapping.h"
#include "model/Ability.h"

namespace game
{

FilterAbilityWithCostLessThan::FilterAbilityWithCostLessThan() = default;

FilterAbilityWithCostLessThan::FilterAbilityWithCostLessThan(int lessThanCost)
    : _lessThanCost(lessThanCost)
{
}

FilterAbilityWithCostLessThan::~FilterAbilityWithCostLessThan() = default;

void FilterAbilityWithCostLessThan::Describe(engine::ObjectMapper& mapper)
{
    mapper.Field("_lessThanCost", _lessThanCost);
}

bool FilterAbilityWithCostLessThan::Filter(Tile* tile) const
{
    const Ability* ability = tile != nullptr ? tile->AsAbility() : nullptr;
    return ability != nullptr && ability->Cost < _lessThanCost;
}

} // namespace game
