#pragma once

#include "effects/base/TriggerEffect.h"
#include "effects/base/providers/IProvidesValue.h"

#include <memory>

namespace game
{

// Applies its child as many times as a provider says, asking the provider again before every pass,
// so a count that changes meanwhile changes the number of passes.
class ApplyMultiple final : public TriggerEffect
{
public:
    ApplyMultiple();
    ApplyMultiple(std::shared_ptr<Effect> triggerEffect,
                  std::shared_ptr<IProvidesValue<int>> timesProvider);
    ~ApplyMultiple() override;

    void Describe(engine::ObjectMapper& mapper);
    void Apply() override;

    std::shared_ptr<IProvidesValue<int>> TimesProvider;
};

} // namespace game
