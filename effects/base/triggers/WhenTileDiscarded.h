#pragma once

#include "effects/base/TriggerEffect.h"

#include <memory>

namespace game
{

// Applies its child when a tile is discarded; with ShouldTriggerOnlyIfTileIsthis, only for its own
// tile.
class WhenTileDiscarded final : public TriggerEffect
{
public:
    WhenTileDiscarded();
    explicit WhenTileDiscarded(std::shared_ptr<Effect> onTriggerEffect);
    ~WhenTileDiscarded() override;

    void Describe(engine::ObjectMapper& mapper);
    void OnTileDiscarded(game::Tile* tile) override;

    bool ShouldTriggerOnlyIfTileIsthis = false;
};

} // namespace game
