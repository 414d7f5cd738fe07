#include "effects/items/minions/ReduceCostOfNextSummon.h"

#include "effects/items/ActionSupport.h"
#include "engine/json/ObjectMapping.h"
#include "model/Hero.h"
#include "rules/TileUtil.h"

#include <algorithm>
#include <memory>

namespace game
{

ReduceCostOfNextSummon::ReduceCostBuff::ReduceCostBuff()
{
    Id = "ReduceCostBuff";
    IsStackable = true;
}

ReduceCostOfNextSummon::ReduceCostBuff::ReduceCostBuff(int costReduction) : ReduceCostBuff()
{
    SetLevel(costReduction);
    CostReduction = costReduction;
}

void ReduceCostOfNextSummon::ReduceCostBuff::Describe(engine::ObjectMapper& mapper)
{
    Buff::Describe(mapper);
    mapper.Field("CostReduction", CostReduction);
}

void ReduceCostOfNextSummon::ReduceCostBuff::OnMinionSummoned(Minion* /*minion*/,
                                                              game::Tile* source)
{
    if (source == nullptr || TileUtil::IsTombstone(source))
    {
        Remove();
    }
}

int ReduceCostOfNextSummon::ReduceCostBuff::ModifyCostOnAcquire(game::Tile* tile, int cost) const
{
    return TileUtil::IsTombstone(tile) ? std::min(0, cost + Level()) : cost;
}

ReduceCostOfNextSummon::ReduceCostOfNextSummon() = default;

ReduceCostOfNextSummon::ReduceCostOfNextSummon(int amount) : _amount(amount) {}

ReduceCostOfNextSummon::~ReduceCostOfNextSummon() = default;

void ReduceCostOfNextSummon::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_amount", _amount);
}

void ReduceCostOfNextSummon::OnThisTileAcquired()
{
    if (Hero* hero = actions::DungeonHero())
    {
        hero->ApplyBuff(std::make_shared<ReduceCostBuff>(_amount));
    }
}

} // namespace game
