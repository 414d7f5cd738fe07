#include "effects/items/recharge/RechargeWhenMinionDies.h"

#include "effects/items/ActionSupport.h"
#include "engine/json/ObjectMapping.h"
#include "text/StringResource.h"
#include "text/strings/Errors.h"

namespace game
{

namespace
{

// The count of minion deaths starts over at each use, not at the recharge.
RechargeCounter MakeCounter(int target)
{
    RechargeCounter counter(target);
    counter.keepsCountOnRecharge = true;
    return counter;
}

} // namespace

RechargeWhenMinionDies::RechargeWhenMinionDies() : _counter(MakeCounter(0)) {}

RechargeWhenMinionDies::RechargeWhenMinionDies(int target) : _counter(MakeCounter(target)) {}

RechargeWhenMinionDies::~RechargeWhenMinionDies() = default;

void RechargeWhenMinionDies::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    _counter.Describe(mapper, "_isUsable", "AmountToRecharge", "MinionsThatDied");
}

bool RechargeWhenMinionDies::CanThisTileActivate(game::Tile* /*tile*/) const
{
    return _counter.isUsable;
}

int RechargeWhenMinionDies::GetRechargeCounter() const
{
    return _counter.Badge();
}

void RechargeWhenMinionDies::Recharge()
{
    _counter.Recharge(*this);
}

std::string RechargeWhenMinionDies::GetCantActivateReason() const
{
    return _counter.isUsable ? std::string() : ReasonText();
}

void RechargeWhenMinionDies::Apply()
{
    _counter.count = 0;
    _counter.MakeUnusableWithDeselection(*this, actions::DungeonBelt());
}

void RechargeWhenMinionDies::OnMinionDied(Minion* /*minion*/)
{
    _counter.CountOne(*this, false);
}

std::string RechargeWhenMinionDies::ReasonText() const
{
    return StringResource::Format(StringResource::Errors::RECHARGE_WHEN_MINION_DIES, _counter.Remaining());
}

} // namespace game
