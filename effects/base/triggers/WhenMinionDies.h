#pragma once

#include "effects/base/TriggerEffect.h"

#include <memory>

namespace game
{

// Applies its child when a minion of the belt dies.
class WhenMinionDies final : public TriggerEffect
{
public:
    WhenMinionDies();
    explicit WhenMinionDies(std::shared_ptr<Effect> onTriggerEffect);
    ~WhenMinionDies() override;

    void OnMinionDied(Minion* minion) override;
};

} // namespace game
