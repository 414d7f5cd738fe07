#pragma once

#include "effects/base/TriggerEffect.h"

#include <memory>

namespace game
{

// Applies its child to the tile its own tile has just targeted.
class TriggerOnTargeted final : public TriggerEffect
{
public:
    TriggerOnTargeted();
    explicit TriggerOnTargeted(std::shared_ptr<Effect> onTriggerEffect);
    ~TriggerOnTargeted() override;

    void OnTargeted(game::Tile* targetedTile, game::Tile* targetedBy) override;
};

} // namespace game
