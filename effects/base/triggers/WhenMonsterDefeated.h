#pragma once

#include "effects/base/TriggerEffect.h"

#include <memory>

namespace game
{

// Applies its child whenever a monster dies.
class WhenMonsterDefeated final : public TriggerEffect
{
public:
    WhenMonsterDefeated();
    explicit WhenMonsterDefeated(std::shared_ptr<Effect> onTriggerEffect);
    ~WhenMonsterDefeated() override;

    void OnMonsterDeath(Monster* monster) override;
};

} // namespace game
