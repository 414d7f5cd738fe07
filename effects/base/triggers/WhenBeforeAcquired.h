#pragma once

#include "effects/base/TriggerEffect.h"

#include <memory>

namespace game
{

// Applies its child just before its own tile is acquired, once the tile sits in its belt slot.
class WhenBeforeAcquired final : public TriggerEffect
{
public:
    WhenBeforeAcquired();
    explicit WhenBeforeAcquired(std::shared_ptr<Effect> onTriggerEffect);
    ~WhenBeforeAcquired() override;

    void OnBeforeAcquired(Provider* context, game::Tile* tile) override;
};

} // namespace game
