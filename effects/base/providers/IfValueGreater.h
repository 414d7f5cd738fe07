#pragma once

#include "effects/base/providers/IProvidesValue.h"

#include <memory>

namespace game
{

// Whether a number is strictly greater than a fixed bound.
class IfValueGreater final : public IProvidesValue<bool>
{
public:
    IfValueGreater();
    IfValueGreater(std::shared_ptr<IProvidesValue<int>> a, int b);
    ~IfValueGreater() override;

    void Describe(engine::ObjectMapper& mapper);
    bool Value() const override;

private:
    std::shared_ptr<IProvidesValue<int>> _a;
    int _b = 0;
};

} // namespace game
