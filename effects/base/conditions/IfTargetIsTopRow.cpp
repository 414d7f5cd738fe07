#include "effects/base/conditions/IfTargetIsTopRow.h"

#include "core/Provider.h"
#include "effects/base/EffectContext.h"
#include "effects/base/TargetedEffect.h"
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
    if (std::any_of(top.begin(), top.end(),
                    [target](const auto& tile) { return tile != nullptr && tile.get() == target; }))
    {
        return true;
    }
    // A target the use has just slain is off the board: where it stood when it was picked.
    if (board->IndexOfTile(target) < 0)
    {
        const int cell = TargetedEffect::CellAtUse(target);
        return cell >= 0 && cell < static_cast<int>(top.size());
    }
    return false;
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
