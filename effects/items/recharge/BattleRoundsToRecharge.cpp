#include "effects/items/recharge/BattleRoundsToRecharge.h"

#include "effects/items/ActionSupport.h"
#include "text/StringResource.h"
#include "text/strings/Errors.h"

namespace game
{

BattleRoundsToRecharge::BattleRoundsToRecharge() : BattleRoundsToRecharge(0) {}

BattleRoundsToRecharge::BattleRoundsToRecharge(int target)
    : RechargeCounterEffect({"_isUsable", "_battleRoundsToRecharge", "_battleRoundsElapsed"},
                            RechargeCounter(target))
{
}

BattleRoundsToRecharge::~BattleRoundsToRecharge() = default;

void BattleRoundsToRecharge::Apply()
{
    _counter.MakeUnusableWithDeselection(*this, actions::CurrentBelt());
}

void BattleRoundsToRecharge::OnExhausted()
{
    _counter.MakeUnusableWithDeselection(*this, actions::CurrentBelt());
}

void BattleRoundsToRecharge::Uncharge()
{
    _counter.MakeUnusableWithDeselection(*this, actions::CurrentBelt());
}

void BattleRoundsToRecharge::OnAfterAttackPhase()
{
    _counter.CountOne(*this, false);
    actions::SyncTileView(GetTile());
}

void BattleRoundsToRecharge::OnTileSpawned(game::Tile* /*tile*/)
{
    actions::SyncTileView(GetTile());
}

std::string BattleRoundsToRecharge::ReasonText() const
{
    return RemainingText(StringResource::Errors::RECHARGE_BATTLE_ROUNDS_SINGLE,
                         StringResource::Errors::RECHARGE_BATTLE_ROUNDS);
}

} // namespace game
