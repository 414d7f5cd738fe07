#pragma once

#include "effects/base/TriggerEffect.h"

#include <memory>

namespace game
{

// Applies its child when the dungeon is cleared.
class WhenDungeonCompleted final : public TriggerEffect
{
public:
    WhenDungeonCompleted();
    explicit WhenDungeonCompleted(std::shared_ptr<Effect> onTriggerEffect);
    ~WhenDungeonCompleted() override;

private:
    void Listen();
};

} // namespace game
