#pragma once

#include "effects/base/providers/IProvidesValue.h"

namespace game
{

// The blessings on the board.
class BlessingCount final : public IProvidesValue<int>
{
public:
    int Value() const override;
};

} // namespace game
