#include "effects/base/conditions/IfTargetIsTopRow.h"

#include "core/Provider.h"
#include "effects/base/EffectContext.h"
#include "model/Board.h"

#include <algorithm>
#include <utility>

namespace game
{

IfTargetIsTopRow::IfTargetIsTopRow() = default;

IfTargetIsTopRow::IfTargetIsTopRow(std::shared_ptr<Effect> triggerEffect)
    : TriggerEffect(std::move(triggerEffect))
{
}

IfTargetIsTopRow::~IfTargetIsTopRow() = default;

bool IfTargetIsTopRow::IsInTopRow(const game::Tile* target) const
{
    const Provider* provider = ProviderOf(GetTile());
    const Board* board = provider != nullptr ? provider->GetBoard() : nullptr;
    if (board == nullptr)
    {
        return false;
    }
    const auto top = board->TopRow();
    return std::any_of(top.begin(), top.end(),
                       [target](const auto& tile)
                       { return tile != nullptr && tile.get() == target; });
}

bool IfTargetIsTopRow::Apply(game::Tile* target)
{
    if (target == nullptr || !GiveChildTile() || !(IsInTopRow(target)))
    {
        return false;
    }
    ApplyWithTarget(OnTriggerEffect.get(), target);
    return true;
}

} // namespace game
