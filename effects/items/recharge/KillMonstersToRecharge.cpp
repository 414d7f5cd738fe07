#include "effects/items/recharge/KillMonstersToRecharge.h"

#include "effects/items/ActionSupport.h"
#include "text/StringResource.h"
#include "text/strings/Errors.h"

namespace game
{

KillMonstersToRecharge::KillMonstersToRecharge() : KillMonstersToRecharge(0) {}

KillMonstersToRecharge::KillMonstersToRecharge(int target)
    : RechargeCounterEffect({"_isUsable", "_enemiesToRecharge", "_killedEnemies"},
                            RechargeCounter(target))
{
}

KillMonstersToRecharge::~KillMonstersToRecharge() = default;

void KillMonstersToRecharge::Apply()
{
    _counter.isUsable = false;
}

void KillMonstersToRecharge::OnMonsterDeath(Monster* /*monster*/)
{
    CountOneAndRedraw(true);
}

void KillMonstersToRecharge::OnTileSpawned(game::Tile* /*tile*/)
{
    actions::SyncTileView(GetTile());
}

std::string KillMonstersToRecharge::ReasonText() const
{
    return RemainingText(StringResource::Errors::DEFEAT_AN_ENEMY_TO_RECHARGE_TILE,
                         StringResource::Errors::DEFEAT_ENEMIES_TO_RECHARGE_TILE);
}

} // namespace game
