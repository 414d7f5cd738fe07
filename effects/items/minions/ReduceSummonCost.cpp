#include "effects/items/minions/ReduceSummonCost.h"

#include "engine/json/ObjectMapping.h"
#include "rules/TileUtil.h"

namespace game
{

// The bonus reads the field at each ask, so a loaded effect answers with its saved amount.
ReduceSummonCost::ReduceSummonCost()
{
    HealthBonusOnAcquire = [this](game::Tile* tile)
    { return TileUtil::IsTombstone(tile) ? _reductionAmount : 0; };
}

ReduceSummonCost::ReduceSummonCost(int reductionAmount) : ReduceSummonCost()
{
    _reductionAmount = reductionAmount;
}

ReduceSummonCost::~ReduceSummonCost() = default;

void ReduceSummonCost::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_reductionAmount", _reductionAmount);
}

} // namespace game
