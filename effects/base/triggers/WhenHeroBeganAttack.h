#pragma once

#include "effects/base/TriggerEffect.h"

#include <memory>

namespace game
{

// Applies its child when the hero begins an attack, aimed at the monster of the battle of the
// locator handed over with the event.
class WhenHeroBeganAttack final : public TriggerEffect
{
public:
    WhenHeroBeganAttack();
    explicit WhenHeroBeganAttack(std::shared_ptr<Effect> onTriggerEffect);
    ~WhenHeroBeganAttack() override;

    void OnHeroBeganAttack(Provider* provider) override;
};

} // namespace game
