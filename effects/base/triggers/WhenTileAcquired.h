#pragma once

#include "effects/base/IChainable.h"
#include "effects/base/TriggerEffect.h"

#include <memory>
#include <string>

namespace game
{

// Applies its child to every tile acquired, whichever of the two acquisition hooks brings it; the
// same tile twice in a row counts once, and a tile spawned during play counts only when asked for.
class WhenTileAcquired final : public TriggerEffect
{
public:
    WhenTileAcquired();
    explicit WhenTileAcquired(std::shared_ptr<Effect> onTriggerEffect);
    WhenTileAcquired(std::shared_ptr<Effect> onTriggerEffect, bool triggerOnSpawnedTiles);
    ~WhenTileAcquired() override;

    void Describe(engine::ObjectMapper& mapper);
    // Sets a step run with every tile acquired, before the child; returns this effect.
    WhenTileAcquired& Then(std::shared_ptr<IChainable<game::Tile*>> onAcquireAction);
    void OnTileAcquired(game::Tile* tile) override;
    void OnOtherTileAcquired(game::Tile* tile) override;

private:
    void Acquired(game::Tile* tile);

    std::shared_ptr<IChainable<game::Tile*>> _onAcquireAction;
    bool _triggerOnSpawnedTiles = false;
    // The last tile that fired, by Guid; an empty Guid never matches.
    std::string _acquiredTileGuid;
};

} // namespace game
