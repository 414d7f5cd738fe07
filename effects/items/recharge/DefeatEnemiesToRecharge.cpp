#include "effects/items/recharge/DefeatEnemiesToRecharge.h"

#include "effects/items/ActionSupport.h"
#include "engine/json/ObjectMapping.h"
#include "text/StringResource.h"
#include "text/strings/Errors.h"

namespace game
{

DefeatEnemiesToRecharge::DefeatEnemiesToRecharge() = default;

DefeatEnemiesToRecharge::DefeatEnemiesToRecharge(int target) : _counter(target) {}

DefeatEnemiesToRecharge::~DefeatEnemiesToRecharge() = default;

void DefeatEnemiesToRecharge::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    _counter.Describe(mapper, "_isUsable", "_enemiesToRecharge", "_killedEnemies");
}

bool DefeatEnemiesToRecharge::CanThisTileActivate(game::Tile* /*tile*/) const
{
    return _counter.isUsable;
}

int DefeatEnemiesToRecharge::GetRechargeCounter() const
{
    return _counter.Badge();
}

void DefeatEnemiesToRecharge::Recharge()
{
    _counter.Recharge(*this);
}

std::string DefeatEnemiesToRecharge::GetCantActivateReason() const
{
    return _counter.isUsable ? std::string() : ReasonText();
}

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
    if (_counter.CountOne(*this, true))
    {
        actions::SyncTileView(GetTile());
    }
}

std::string DefeatEnemiesToRecharge::ReasonText() const
{
    const int shown = _counter.Remaining();
    if (shown == 1)
    {
        return StringResource::Errors::DEFEAT_AN_ENEMY_TO_RECHARGE_TILE;
    }
    return StringResource::Format(StringResource::Errors::DEFEAT_ENEMIES_TO_RECHARGE_TILE, shown);
}

} // namespace game
