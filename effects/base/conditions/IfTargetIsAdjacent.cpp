#include "effects/base/conditions/IfTargetIsAdjacent.h"

#include "core/Provider.h"
#include "effects/base/EffectContext.h"
#include "model/Board.h"
#include "model/Tile.h"

#include <algorithm>
#include <string>
#include <utility>

namespace game
{

IfTargetIsAdjacent::IfTargetIsAdjacent() = default;

IfTargetIsAdjacent::IfTargetIsAdjacent(std::shared_ptr<Effect> triggerEffect)
    : TriggerEffect(std::move(triggerEffect))
{
}

IfTargetIsAdjacent::~IfTargetIsAdjacent() = default;

bool IfTargetIsAdjacent::Apply(game::Tile* target)
{
    if (target == nullptr || OnTriggerEffect == nullptr)
    {
        return false;
    }
    OnTriggerEffect->timelineChannel =
        target->AsMonster() != nullptr ? target->Guid : std::string();
    const Provider* provider = ProviderOf(GetTile());
    const Board* board = provider != nullptr ? provider->GetBoard() : nullptr;
    if (board == nullptr)
    {
        return false;
    }
    const auto neighbours = board->AdjacentTiles(GetTile());
    const bool isNeighbour =
        std::any_of(neighbours.begin(), neighbours.end(),
                    [target](const auto& tile) { return tile.get() == target; });
    if (!isNeighbour)
    {
        return false;
    }
    Fire(target);
    return true;
}

} // namespace game
