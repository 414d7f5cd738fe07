#pragma once

#include "effects/base/TriggerEffect.h"

#include <memory>

namespace game
{

// Applies its child when the hero finishes an attack, then passes the end of the attack on to it.
class WhenHeroAttacked final : public TriggerEffect
{
public:
    WhenHeroAttacked();
    explicit WhenHeroAttacked(std::shared_ptr<Effect> onTriggerEffect);
    ~WhenHeroAttacked() override;

    void OnHeroFinishedAttack() override;
};

} // namespace game
