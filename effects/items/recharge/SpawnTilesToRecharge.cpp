#include "effects/items/recharge/SpawnTilesToRecharge.h"

#include "effects/items/ActionSupport.h"
#include "engine/json/ObjectMapping.h"
#include "text/StringResource.h"
#include "text/strings/Errors.h"

namespace game
{

SpawnTilesToRecharge::SpawnTilesToRecharge() = default;

SpawnTilesToRecharge::SpawnTilesToRecharge(int target) : _counter(target) {}

SpawnTilesToRecharge::~SpawnTilesToRecharge() = default;

void SpawnTilesToRecharge::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    _counter.Describe(mapper, "IsUsable", "NumTilesToRecharge", "NumTilesSeen");
}

bool SpawnTilesToRecharge::CanThisTileActivate(game::Tile* /*tile*/) const
{
    return _counter.isUsable;
}

int SpawnTilesToRecharge::GetRechargeCounter() const
{
    return _counter.Badge();
}

void SpawnTilesToRecharge::Recharge()
{
    _counter.Recharge(*this);
}

std::string SpawnTilesToRecharge::GetCantActivateReason() const
{
    return _counter.isUsable ? std::string() : ReasonText();
}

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
    if (_counter.CountOne(*this, false))
    {
        actions::SyncTileView(GetTile());
    }
}

void SpawnTilesToRecharge::OnTileSpawned(game::Tile* /*tile*/)
{
    actions::SyncTileView(GetTile());
}

std::string SpawnTilesToRecharge::ReasonText() const
{
    const int shown = _counter.Remaining();
    if (shown == 1)
    {
        return StringResource::Errors::SPAWN_TILES_TO_RECHARGE_SINGULAR;
    }
    return StringResource::Format(StringResource::Errors::SPAWN_TILES_TO_RECHARGE, shown);
}

} // namespace game
