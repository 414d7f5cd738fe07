#include "effects/base/triggers/WhenTileAcquired.h"

#include "engine/json/ObjectMapping.h"
#include "model/Tile.h"

#include <utility>

namespace game
{

WhenTileAcquired::WhenTileAcquired() = default;

WhenTileAcquired::WhenTileAcquired(std::shared_ptr<Effect> onTriggerEffect)
    : TriggerEffect(std::move(onTriggerEffect))
{
}

WhenTileAcquired::WhenTileAcquired(std::shared_ptr<Effect> onTriggerEffect,
                                   bool triggerOnSpawnedTiles)
    : TriggerEffect(std::move(onTriggerEffect)), _triggerOnSpawnedTiles(triggerOnSpawnedTiles)
{
}

WhenTileAcquired::~WhenTileAcquired() = default;

void WhenTileAcquired::Describe(engine::ObjectMapper& mapper)
{
    TriggerEffect::Describe(mapper);
    mapper.Field("_triggerOnSpawnedTiles", _triggerOnSpawnedTiles);
    mapper.Field("_acquiredTileGuid", _acquiredTileGuid);
}

WhenTileAcquired& WhenTileAcquired::Then(std::shared_ptr<IChainable<game::Tile*>> onAcquireAction)
{
    _onAcquireAction = std::move(onAcquireAction);
    return *this;
}

void WhenTileAcquired::OnTileAcquired(game::Tile* tile)
{
    Acquired(tile);
}

void WhenTileAcquired::OnOtherTileAcquired(game::Tile* tile)
{
    Acquired(tile);
}

void WhenTileAcquired::Acquired(game::Tile* tile)
{
    if (tile == nullptr || (tile->IsSpawned && !_triggerOnSpawnedTiles))
    {
        return;
    }
    if (!tile->Guid.empty() && tile->Guid == _acquiredTileGuid)
    {
        return;
    }
    _acquiredTileGuid = tile->Guid;
    if (_onAcquireAction != nullptr)
    {
        _onAcquireAction->Invoke(tile->Provider, tile);
    }
    Fire(tile);
}

} // namespace game
