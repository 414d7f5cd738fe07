#pragma once

#include "effects/base/providers/IProvidesValue.h"

#include <memory>

namespace game
{

// One of two numbers, following a comparison at every read.
class ConditionalConstant final : public IProvidesValue<int>
{
public:
    ConditionalConstant();
    ConditionalConstant(int defaultValue, int conditionalValue,
                        std::shared_ptr<IProvidesValue<bool>> comparison);
    ~ConditionalConstant() override;

    void Describe(engine::ObjectMapper& mapper);
    int Value() const override;

private:
    int _defaultValue = 0;
    int _conditionalValue = 0;
    std::shared_ptr<IProvidesValue<bool>> _comparison;
};

} // namespace game
