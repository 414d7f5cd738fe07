#pragma once

#include "effects/base/TriggerEffect.h"

#include <memory>

namespace game
{

// Applies its child whenever its tile's unit takes damage.
class WhenTakeDamage final : public TriggerEffect
{
public:
    WhenTakeDamage();
    explicit WhenTakeDamage(std::shared_ptr<Effect> onTriggerEffect);
    ~WhenTakeDamage() override;

    void OnDamageTaken(int amount) override;
};

} // namespace game
