#include "effects/base/conditions/IfAdjacent.h"

#include "core/Provider.h"
#include "effects/base/EffectContext.h"
#include "model/Board.h"

#include <algorithm>
#include <utility>

namespace game
{

IfAdjacent::IfAdjacent() = default;

IfAdjacent::IfAdjacent(std::shared_ptr<Effect> triggerEffect)
    : TriggerEffect(std::move(triggerEffect))
{
}

IfAdjacent::~IfAdjacent() = default;

bool IfAdjacent::IsNextToOwnTile(const game::Tile* target) const
{
    const Provider* provider = ProviderOf(GetTile());
    const Board* board = provider != nullptr ? provider->GetBoard() : nullptr;
    if (board == nullptr || board->IndexOfTile(GetTile()) < 0)
    {
        return false;
    }
    const auto neighbours = board->AdjacentTiles(GetTile());
    return std::any_of(neighbours.begin(), neighbours.end(),
                       [target](const auto& tile) { return tile.get() == target; });
}

bool IfAdjacent::Apply(game::Tile* target)
{
    if (target == nullptr || !GiveChildTile() || !(IsNextToOwnTile(target)))
    {
        return false;
    }
    ApplyWithTarget(OnTriggerEffect.get(), target);
    return true;
}

} // namespace game
