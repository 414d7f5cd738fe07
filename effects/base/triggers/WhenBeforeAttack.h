#pragma once

#include "effects/base/TriggerEffect.h"

#include <memory>

namespace game
{

// Applies its child when the hero begins an attack, aimed at the monster being fought.
class WhenBeforeAttack final : public TriggerEffect
{
public:
    WhenBeforeAttack();
    explicit WhenBeforeAttack(std::shared_ptr<Effect> onTriggerEffect);
    ~WhenBeforeAttack() override;

    void OnHeroBeganAttack(Provider* provider) override;
};

} // namespace game
