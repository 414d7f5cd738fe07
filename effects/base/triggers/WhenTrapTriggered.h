#pragma once

#include "effects/base/TriggerEffect.h"

#include <memory>

namespace game
{

// Applies its child to every trap that goes off.
class WhenTrapTriggered final : public TriggerEffect
{
public:
    WhenTrapTriggered();
    explicit WhenTrapTriggered(std::shared_ptr<Effect> onTriggerEffect);
    ~WhenTrapTriggered() override;

    void OnTrapTriggered(game::Tile* trap) override;
};

} // namespace game
