#include "effects/base/conditions/IfBattleIsAdjacent.h"

#include "core/Provider.h"
#include "effects/base/EffectContext.h"
#include "model/Board.h"
#include "model/Monster.h"

#include <algorithm>
#include <utility>

namespace game
{

IfBattleIsAdjacent::IfBattleIsAdjacent() = default;

IfBattleIsAdjacent::IfBattleIsAdjacent(std::shared_ptr<Effect> triggerEffect)
    : TriggerEffect(std::move(triggerEffect))
{
}

IfBattleIsAdjacent::~IfBattleIsAdjacent() = default;

void IfBattleIsAdjacent::Apply()
{
    if (MeetsCondition())
    {
        FirePlain();
    }
}

int IfBattleIsAdjacent::PassiveDamageAmount() const
{
    return MeetsCondition() ? OnTriggerEffect->PassiveDamageAmount() : 0;
}

bool IfBattleIsAdjacent::MeetsCondition() const
{
    const Provider* provider = ProviderOf(GetTile());
    const Monster* monster = BattleMonsterOf(provider);
    if (OnTriggerEffect == nullptr || monster == nullptr || IsActiveUnitAMinion())
    {
        return false;
    }
    const Board* board = provider->GetBoard();
    if (board == nullptr)
    {
        return false;
    }
    const auto neighbours = board->AdjacentTiles(GetTile());
    return std::any_of(neighbours.begin(), neighbours.end(),
                       [monster](const auto& tile) { return tile.get() == monster; });
}

} // namespace game
