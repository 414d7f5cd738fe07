#pragma once

#include "effects/base/providers/IProvidesValue.h"

namespace game
{

// The shots acquired in this dungeon.
class AcquiredShotCountProvider final : public IProvidesValue<int>
{
public:
    int Value() const override;
};

} // namespace game
