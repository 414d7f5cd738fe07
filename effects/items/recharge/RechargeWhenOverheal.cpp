#include "effects/items/recharge/RechargeWhenOverheal.h"

#include "effects/items/ActionSupport.h"
#include "engine/json/ObjectMapping.h"
#include "text/StringResource.h"
#include "text/strings/Errors.h"

#include <algorithm>

namespace game
{

RechargeWhenOverheal::RechargeWhenOverheal() = default;

RechargeWhenOverheal::RechargeWhenOverheal(int target) : _counter(target) {}

RechargeWhenOverheal::~RechargeWhenOverheal() = default;

void RechargeWhenOverheal::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    _counter.Describe(mapper, "_isUsable", "_overhealsToRecharge", "_overheals");
}

bool RechargeWhenOverheal::CanThisTileActivate(game::Tile* /*tile*/) const
{
    return _counter.isUsable;
}

int RechargeWhenOverheal::GetRechargeCounter() const
{
    return _counter.Badge();
}

void RechargeWhenOverheal::Recharge()
{
    _counter.Recharge(*this);
}

std::string RechargeWhenOverheal::GetCantActivateReason() const
{
    return _counter.isUsable ? std::string() : ReasonText();
}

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
