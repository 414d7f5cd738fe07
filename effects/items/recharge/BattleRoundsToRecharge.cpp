#include "effects/items/recharge/BattleRoundsToRecharge.h"

#include "effects/items/ActionSupport.h"
#include "engine/json/ObjectMapping.h"
#include "text/StringResource.h"
#include "text/strings/Errors.h"

namespace game
{

BattleRoundsToRecharge::BattleRoundsToRecharge() = default;

BattleRoundsToRecharge::BattleRoundsToRecharge(int target) : _counter(target) {}

BattleRoundsToRecharge::~BattleRoundsToRecharge() = default;

void BattleRoundsToRecharge::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    _counter.Describe(mapper, "_isUsable", "_battleRoundsToRecharge", "_battleRoundsElapsed");
}

bool BattleRoundsToRecharge::CanThisTileActivate(game::Tile* /*tile*/) const
{
    return _counter.isUsable;
}

int BattleRoundsToRecharge::GetRechargeCounter() const
{
    return _counter.Badge();
}

void BattleRoundsToRecharge::Recharge()
{
    _counter.Recharge(*this);
}

std::string BattleRoundsToRecharge::GetCantActivateReason() const
{
    return _counter.isUsable ? std::string() : ReasonText();
}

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
    const int shown = _counter.Remaining();
    if (shown == 1)
    {
        return StringResource::Errors::RECHARGE_BATTLE_ROUNDS_SINGLE;
    }
    return StringResource::Format(StringResource::Errors::RECHARGE_BATTLE_ROUNDS, shown);
}

} // namespace game
