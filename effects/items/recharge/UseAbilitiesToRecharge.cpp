#include "effects/items/recharge/UseAbilitiesToRecharge.h"

#include "model/Ability.h"
#include "text/StringResource.h"
#include "text/strings/Errors.h"

namespace game
{

UseAbilitiesToRecharge::UseAbilitiesToRecharge() : UseAbilitiesToRecharge(0) {}

UseAbilitiesToRecharge::UseAbilitiesToRecharge(int target)
    : RechargeCounterEffect({"_isUsable", "_abilitiesToRecharge", "_usedAbilities"},
                            RechargeCounter(target))
{
}

UseAbilitiesToRecharge::~UseAbilitiesToRecharge() = default;

void UseAbilitiesToRecharge::Apply()
{
    _counter.MakeUnusable(*this);
}

void UseAbilitiesToRecharge::Uncharge()
{
    _counter.count = 0;
    _counter.MakeUnusable(*this);
}

void UseAbilitiesToRecharge::OnAbilityUsed(Ability* ability)
{
    if (ability == nullptr || static_cast<game::Tile*>(ability) == GetTile())
    {
        return;
    }
    CountOneAndRedraw(true);
}

std::string UseAbilitiesToRecharge::ReasonText() const
{
    return StringResource::Format(StringResource::Errors::UseAbilitiesToRecharge,
                                  _counter.Remaining());
}

} // namespace game
