#include "effects/items/gold/CostReduction.h"

#include "effects/items/ActionSupport.h"
#include "engine/json/ObjectMapping.h"
#include "model/Tile.h"

#include <utility>

namespace game
{

CostReduction::CostReduction() = default;

CostReduction::CostReduction(int amount) : Value(actions::Constant(amount)) {}

CostReduction::CostReduction(std::shared_ptr<IProvidesValue<int>> amount) : Value(std::move(amount))
{
}

CostReduction::~CostReduction() = default;

void CostReduction::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("Value", Value);
}

int CostReduction::ModifyCost(game::Tile* tileToCheck, int cost) const
{
    const game::Tile* own = GetTile();
    if (own != nullptr && !own->Id.empty() && tileToCheck != own)
    {
        return cost;
    }
    return cost - actions::ValueOr(Value, 0);
}

void CostReduction::SetAmount(int amount)
{
    Value = actions::Constant(amount);
}

} // namespace game
