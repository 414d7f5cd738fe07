#pragma once

#include "effects/base/providers/IProvidesValue.h"

#include <memory>

namespace game
{

// A fixed number less another, never below 0.
class Subtraction final : public IProvidesValue<int>
{
public:
    Subtraction();
    Subtraction(int a, std::shared_ptr<IProvidesValue<int>> b);
    ~Subtraction() override;

    void Describe(engine::ObjectMapper& mapper);
    int Value() const override;

private:
    std::shared_ptr<IProvidesValue<int>> _a;
    std::shared_ptr<IProvidesValue<int>> _b;
};

} // namespace game
