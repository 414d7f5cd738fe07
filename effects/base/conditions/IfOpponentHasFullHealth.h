#pragma once

#include "effects/base/TriggerEffect.h"

#include <memory>

namespace game
{

// Holds while the monster being fought is unhurt. From the start of the hero's attack to the end
// of the attack phase it keeps the answer it had when the attack began, so a bonus it gates lasts
// for the whole of an attack that began against an unhurt monster.
class IfOpponentHasFullHealth final : public TriggerEffect
{
public:
    IfOpponentHasFullHealth();
    explicit IfOpponentHasFullHealth(std::shared_ptr<Effect> triggerEffect);
    ~IfOpponentHasFullHealth() override;

    void Describe(engine::ObjectMapper& mapper);
    bool IsConditionMet() const override;
    void OnHeroBeganAttack(Provider* provider) override;
    void OnAfterAttackPhase() override;

private:
    bool IsOpponentUnhurt() const;

    bool _isConditionMet = false;
};

} // namespace game
