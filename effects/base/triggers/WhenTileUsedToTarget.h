#pragma once

#include "effects/base/TriggerEffect.h"

#include <memory>

namespace game
{

// Applies a targeted child to whichever tile did a targeting; a child that takes no target is
// never applied.
class WhenTileUsedToTarget final : public TriggerEffect
{
public:
    WhenTileUsedToTarget();
    explicit WhenTileUsedToTarget(std::shared_ptr<Effect> onTriggerEffect);
    ~WhenTileUsedToTarget() override;

    void OnTargeted(game::Tile* targetedTile, game::Tile* targetedBy) override;
};

} // namespace game
