#pragma once

#include "effects/base/providers/IProvidesValue.h"

namespace game
{

// Whether the hero is at its full hit points, the belt's bonuses included.
class IsFullHealthProvider final : public IProvidesValue<bool>
{
public:
    bool Value() const override;
};

} // namespace game
