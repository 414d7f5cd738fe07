#pragma once

#include "effects/base/TriggerEffect.h"
#include "effects/base/providers/IProvidesValue.h"

#include <memory>

namespace game
{

// Holds while a number is greater than a fixed bound; the number is read first.
class IfGreater final : public TriggerEffect
{
public:
    IfGreater();
    explicit IfGreater(std::shared_ptr<Effect> triggerEffect);
    IfGreater(std::shared_ptr<IProvidesValue<int>> a, int b,
              std::shared_ptr<Effect> onTriggerEffect);
    ~IfGreater() override;

    void Describe(engine::ObjectMapper& mapper);
    bool IsConditionMet() const override;

private:
    std::shared_ptr<IProvidesValue<int>> _a;
    std::shared_ptr<IProvidesValue<int>> _b;
};

} // namespace game
