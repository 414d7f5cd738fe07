#pragma once

#include "effects/base/TriggerEffect.h"

#include <memory>

namespace game
{

// Applies its child, aimed at the monster being fought, when that monster is not a boss.
class IfOpponentIsNonBoss final : public TriggerEffect
{
public:
    IfOpponentIsNonBoss();
    explicit IfOpponentIsNonBoss(std::shared_ptr<Effect> triggerEffect);
    ~IfOpponentIsNonBoss() override;

    void Apply() override;
};

} // namespace game
