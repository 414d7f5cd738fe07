#pragma once

#include "effects/base/TriggerEffect.h"

#include <memory>
#include <string>

namespace game
{

// Holds while the monster being fought carries a buff; never outside a battle.
class IfOpponentHasBuff final : public TriggerEffect
{
public:
    IfOpponentHasBuff();
    explicit IfOpponentHasBuff(std::shared_ptr<Effect> triggerEffect);
    IfOpponentHasBuff(std::string id, std::shared_ptr<Effect> triggerEffect);
    ~IfOpponentHasBuff() override;

    void Describe(engine::ObjectMapper& mapper);
    bool IsConditionMet() const override;

private:
    std::string _buffId;
};

} // namespace game
