#include "effects/items/recharge/RechargeWhenMinionDies.h"

#include "effects/items/ActionSupport.h"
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

RechargeWhenMinionDies::RechargeWhenMinionDies() : RechargeWhenMinionDies(0) {}

RechargeWhenMinionDies::RechargeWhenMinionDies(int target)
    : RechargeCounterEffect({"_isUsable", "AmountToRecharge", "MinionsThatDied"},
                            MakeCounter(target))
{
}

RechargeWhenMinionDies::~RechargeWhenMinionDies() = default;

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
    return StringResource::Format(StringResource::Errors::RECHARGE_WHEN_MINION_DIES,
                                  _counter.Remaining());
}

} // namespace game
