#pragma once

#include "effects/base/TriggerEffect.h"

#include <memory>

namespace game
{

// Holds while a battle is on in its tile's dungeon.
class IfInBattle final : public TriggerEffect
{
public:
    IfInBattle();
    explicit IfInBattle(std::shared_ptr<Effect> triggerEffect);
    ~IfInBattle() override;

    bool IsConditionMet() const override;
};

} // namespace game
