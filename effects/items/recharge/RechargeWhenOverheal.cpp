#include "effects/items/recharge/RechargeWhenOverheal.h"

#include "effects/items/ActionSupport.h"
#include "text/StringResource.h"
#include "text/strings/Errors.h"

#include <algorithm>

namespace game
{

RechargeWhenOverheal::RechargeWhenOverheal() : RechargeWhenOverheal(0) {}

RechargeWhenOverheal::RechargeWhenOverheal(int target)
    : RechargeCounterEffect({"_isUsable", "_overhealsToRecharge", "_overheals"},
                            RechargeCounter(target))
{
}

RechargeWhenOverheal::~RechargeWhenOverheal() = default;

void RechargeWhenOverheal::OnExhausted()
{
    _counter.MakeUnusableWithDeselection(*this, actions::DungeonBelt());
}

void RechargeWhenOverheal::Uncharge()
{
    _counter.MakeUnusableWithDeselection(*this, actions::DungeonBelt());
}

void RechargeWhenOverheal::OnOverheal(Provider* /*context*/, int /*overhealAmount*/)
{
    _counter.count = std::min(_counter.target, _counter.count + 1);
    if (_counter.count >= _counter.target && !_counter.isUsable)
    {
        Recharge();
    }
}

std::string RechargeWhenOverheal::ReasonText() const
{
    return StringResource::Format(StringResource::Errors::OverhealToRecharge, _counter.count,
                                  _counter.target);
}

} // namespace game
