#pragma once

#include "effects/base/providers/ValueProvider.h"

#include <memory>

namespace game
{

// Whether a number is strictly greater than a threshold, 0 until one is set.
class ValueProvider::Greater final : public IProvidesValue<bool>,
                                     public std::enable_shared_from_this<ValueProvider::Greater>
{
public:
    Greater();
    explicit Greater(int largerValue);
    explicit Greater(std::shared_ptr<IProvidesValue<int>> intProvider);
    ~Greater() override;

    void Describe(engine::ObjectMapper& mapper);
    bool Value() const override;
    // Sets the threshold and answers this provider, which must be shared, so a builder writes
    // the comparison in one expression.
    std::shared_ptr<Greater> Than(int smallerValue);

    std::shared_ptr<IProvidesValue<int>> LargerValue;
    int SmallerValue = 0;
};

} // namespace game
