#pragma once

#include "effects/base/TriggerEffect.h"

#include <memory>

namespace game
{

// Applies its child when the hero finishes an attack, aimed at the monster being fought (none
// outside a battle).
class AfterAttacking final : public TriggerEffect
{
public:
    AfterAttacking();
    explicit AfterAttacking(std::shared_ptr<Effect> onTriggerEffect);
    ~AfterAttacking() override;

    void OnHeroFinishedAttack() override;
};

} // namespace game
