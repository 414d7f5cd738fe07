#pragma once

#include "effects/base/providers/ValueProvider.h"

namespace game
{

// The minions in the belt, companions included; 0 between dungeons.
class ValueProvider::CountMinionsInInventory final : public IProvidesValue<int>
{
public:
    int Value() const override;
};

} // namespace game
