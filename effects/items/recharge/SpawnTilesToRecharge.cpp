#include "effects/items/recharge/SpawnTilesToRecharge.h"

#include "effects/items/ActionSupport.h"
#include "text/StringResource.h"
#include "text/strings/Errors.h"

namespace game
{

SpawnTilesToRecharge::SpawnTilesToRecharge() : SpawnTilesToRecharge(0) {}

SpawnTilesToRecharge::SpawnTilesToRecharge(int target)
    : RechargeCounterEffect({"IsUsable", "NumTilesToRecharge", "NumTilesSeen"},
                            RechargeCounter(target))
{
}

SpawnTilesToRecharge::~SpawnTilesToRecharge() = default;

void SpawnTilesToRecharge::Apply()
{
    _counter.MakeUnusableWithDeselection(*this, actions::DungeonBelt());
}

void SpawnTilesToRecharge::OnExhausted()
{
    _counter.MakeUnusableWithDeselection(*this, actions::DungeonBelt());
}

void SpawnTilesToRecharge::OnAddedToDungeon(game::Tile* /*tile*/)
{
    CountOneAndRedraw(false);
}

void SpawnTilesToRecharge::OnTileSpawned(game::Tile* /*tile*/)
{
    actions::SyncTileView(GetTile());
}

std::string SpawnTilesToRecharge::ReasonText() const
{
    return RemainingText(StringResource::Errors::SPAWN_TILES_TO_RECHARGE_SINGULAR,
                         StringResource::Errors::SPAWN_TILES_TO_RECHARGE);
}

} // namespace game
