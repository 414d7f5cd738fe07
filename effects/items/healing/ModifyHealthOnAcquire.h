#pragma once

#include "effects/base/providers/IProvidesValue.h"
#include "model/Effect.h"

#include <memory>

namespace game
{

// Adds its value, read at every acquisition, to the hit points that taking any tile grants or
// costs; 0 without a value.
class ModifyHealthOnAcquire final : public Effect
{
public:
    ModifyHealthOnAcquire();
    explicit ModifyHealthOnAcquire(std::shared_ptr<IProvidesValue<int>> value);
    ~ModifyHealthOnAcquire() override;

    void Describe(engine::ObjectMapper& mapper);

private:
    std::shared_ptr<IProvidesValue<int>> _value;
};

} // namespace game
