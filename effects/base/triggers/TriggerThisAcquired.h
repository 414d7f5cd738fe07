#pragma once

#include "effects/base/TriggerEffect.h"

#include <memory>

namespace game
{

// Applies its child to its own tile when that tile is acquired.
class TriggerThisAcquired final : public TriggerEffect
{
public:
    TriggerThisAcquired();
    explicit TriggerThisAcquired(std::shared_ptr<Effect> onTriggerEffect);
    ~TriggerThisAcquired() override;

    void OnThisTileAcquired() override;
};

} // namespace game
