#include "effects/base/filters/TileCostFilterLessThanOrEqual.h"

#include "engine/json/ObjectMapping.h"
#include "model/Ability.h"
#include "model/Item.h"

namespace game
{

TileCostFilterLessThanOrEqual::TileCostFilterLessThanOrEqual() = default;

TileCostFilterLessThanOrEqual::TileCostFilterLessThanOrEqual(int max) : _maxValue(max) {}

TileCostFilterLessThanOrEqual::~TileCostFilterLessThanOrEqual() = default;

void TileCostFilterLessThanOrEqual::Describe(engine::ObjectMapper& mapper)
{
    mapper.Field("_maxValue", _maxValue);
}

bool TileCostFilterLessThanOrEqual::Filter(Tile* tile) const
{
    if (tile == nullptr)
    {
        return false;
    }
    if (const Item* item = tile->AsItem())
    {
        return item->GetAdjustedGoldCost() <= _maxValue;
    }
    if (const Ability* ability = tile->AsAbility())
    {
        return ability->GetAdjustedGoldCost() <= _maxValue;
    }
    return false;
}

} // namespace game
