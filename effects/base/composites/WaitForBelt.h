#pragma once

#include "effects/base/TriggerEffect.h"

#include <memory>

namespace game
{

// Applies its child once the belt is on screen again: applied while its tile is in the belt, it
// waits frame by frame on the shared routine host while the belt view is hidden. The wait keeps no
// handle; a second application while one waits starts a second wait.
class WaitForBelt final : public TriggerEffect
{
public:
    WaitForBelt();
    explicit WaitForBelt(std::shared_ptr<Effect> triggerEffect);
    ~WaitForBelt() override;

    // Replaces the gated application: only the belt, the child and the routine host count.
    void Apply() override;
};

} // namespace game
