#include "effects/items/recharge/DefeatEnemiesToRecharge.h"

#include "text/StringResource.h"
#include "text/strings/Errors.h"

namespace game
{

DefeatEnemiesToRecharge::DefeatEnemiesToRecharge() : DefeatEnemiesToRecharge(0) {}

DefeatEnemiesToRecharge::DefeatEnemiesToRecharge(int target)
    : RechargeCounterEffect({"_isUsable", "_enemiesToRecharge", "_killedEnemies"},
                            RechargeCounter(target))
{
}

DefeatEnemiesToRecharge::~DefeatEnemiesToRecharge() = default;

void DefeatEnemiesToRecharge::Apply()
{
    _counter.MakeUnusable(*this);
}

void DefeatEnemiesToRecharge::Uncharge()
{
    _counter.count = 0;
    _counter.MakeUnusable(*this);
}

void DefeatEnemiesToRecharge::OnMonsterDeath(Monster* /*monster*/)
{
    CountOneAndRedraw(true);
}

std::string DefeatEnemiesToRecharge::ReasonText() const
{
    return RemainingText(StringResource::Errors::DEFEAT_AN_ENEMY_TO_RECHARGE_TILE,
                         StringResource::Errors::DEFEAT_ENEMIES_TO_RECHARGE_TILE);
}

} // namespace game
