#pragma once

#include "effects/base/TriggerEffect.h"

#include <memory>

namespace game
{

// Applies its child, aimed at the monster being fought, when an attack is parried: at most once
// per attack phase, and with mustBeActive only while its own tile is selected in the belt.
class WhenParry final : public TriggerEffect
{
public:
    WhenParry();
    explicit WhenParry(std::shared_ptr<Effect> onTriggerEffect);
    WhenParry(std::shared_ptr<Effect> onTriggerEffect, bool mustBeActive);
    ~WhenParry() override;

    void Describe(engine::ObjectMapper& mapper);
    void OnAfterAttackPhase() override;

private:
    void Listen();

    bool _mustBeActive = false;
    bool _canTrigger = true;
};

} // namespace game
