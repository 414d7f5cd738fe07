#include "effects/items/recharge/KillMonstersToRecharge.h"

#include "effects/items/ActionSupport.h"
#include "engine/json/ObjectMapping.h"
#include "text/StringResource.h"
#include "text/strings/Errors.h"

namespace game
{

KillMonstersToRecharge::KillMonstersToRecharge() = default;

KillMonstersToRecharge::KillMonstersToRecharge(int target) : _counter(target) {}

KillMonstersToRecharge::~KillMonstersToRecharge() = default;

void KillMonstersToRecharge::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    _counter.Describe(mapper, "_isUsable", "_enemiesToRecharge", "_killedEnemies");
}

bool KillMonstersToRecharge::CanThisTileActivate(game::Tile* /*tile*/) const
{
    return _counter.isUsable;
}

int KillMonstersToRecharge::GetRechargeCounter() const
{
    return _counter.Badge();
}

void KillMonstersToRecharge::Recharge()
{
    _counter.Recharge(*this);
}

std::string KillMonstersToRecharge::GetCantActivateReason() const
{
    return _counter.isUsable ? std::string() : ReasonText();
}

void KillMonstersToRecharge::Apply()
{
    _counter.isUsable = false;
}

void KillMonstersToRecharge::OnMonsterDeath(Monster* /*monster*/)
{
    if (_counter.CountOne(*this, true))
    {
        actions::SyncTileView(GetTile());
    }
}

void KillMonstersToRecharge::OnTileSpawned(game::Tile* /*tile*/)
{
    actions::SyncTileView(GetTile());
}

std::string KillMonstersToRecharge::ReasonText() const
{
    const int shown = _counter.Remaining();
    if (shown == 1)
    {
        return StringResource::Errors::DEFEAT_AN_ENEMY_TO_RECHARGE_TILE;
    }
    return StringResource::Format(StringResource::Errors::DEFEAT_ENEMIES_TO_RECHARGE_TILE, shown);
}

} // namespace game
