#pragma once

#include "effects/base/TriggerEffect.h"

#include <memory>

namespace game
{

// Applies its child when its tile is used up.
class WhenTileExhausted final : public TriggerEffect
{
public:
    WhenTileExhausted();
    explicit WhenTileExhausted(std::shared_ptr<Effect> onTriggerEffect);
    ~WhenTileExhausted() override;

    void OnExhausted() override;
};

} // namespace game
