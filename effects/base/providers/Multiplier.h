#pragma once

#include "effects/base/providers/IProvidesValue.h"

#include <memory>

namespace game
{

// A number times a fixed factor.
class Multiplier final : public IProvidesValue<int>
{
public:
    Multiplier();
    Multiplier(int multiplier, std::shared_ptr<IProvidesValue<int>> valueToMultiply);
    ~Multiplier() override;

    void Describe(engine::ObjectMapper& mapper);
    int Value() const override;

private:
    int _multiplier = 0;
    std::shared_ptr<IProvidesValue<int>> _valueToMultiply;
};

} // namespace game
