#pragma once

#include "effects/base/providers/ValueProvider.h"

namespace engine
{
class ObjectMapper;
}

namespace game
{

// A fixed number; plain numbers handed to effects that take a provider are wrapped in one.
class ValueProvider::ConstantSupplier final : public IProvidesValue<int>
{
public:
    ConstantSupplier() = default;
    explicit ConstantSupplier(int value) : _value(value) {}

    void Describe(engine::ObjectMapper& mapper);
    int Value() const override { return _value; }

private:
    int _value = 0;
};

} // namespace game
