#pragma once

#include "effects/base/providers/ValueProvider.h"

namespace game
{

// The empty slots of the belt; 0 between dungeons.
class ValueProvider::EmptyBeltSlotCount final : public IProvidesValue<int>
{
public:
    int Value() const override;
};

} // namespace game
