#pragma once

#include "effects/base/providers/IProvidesValue.h"
#include "model/Effect.h"

#include <memory>

namespace game
{

// How many tiles a selector lists now, read without applying it first.
class ValidTargetCountProvider final : public IProvidesValue<int>
{
public:
    ValidTargetCountProvider();
    explicit ValidTargetCountProvider(std::shared_ptr<Effect> validTargets);
    ~ValidTargetCountProvider() override;

    void Describe(engine::ObjectMapper& mapper);
    int Value() const override;

    std::shared_ptr<Effect> ValidTargetEffect;
};

} // namespace game
