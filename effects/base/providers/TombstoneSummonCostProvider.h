#pragma once

#include "effects/base/providers/ValueProvider.h"

namespace game
{

// The health a tombstone asks to raise its dead: 3.
class ValueProvider::TombstoneSummonCostProvider final : public IProvidesValue<int>
{
public:
    int Value() const override;
};

} // namespace game
