#pragma once

#include "effects/base/TriggerEffect.h"

#include <memory>

namespace game
{

// Applies its child, and lends it its passive damage, while the hero itself fights a monster next
// to its tile's cell.
class IfBattleIsAdjacent final : public TriggerEffect
{
public:
    IfBattleIsAdjacent();
    explicit IfBattleIsAdjacent(std::shared_ptr<Effect> triggerEffect);
    ~IfBattleIsAdjacent() override;

    void Apply() override;
    int PassiveDamageAmount() const override;
    bool MeetsCondition() const;
};

} // namespace game
