#pragma once

#include "effects/base/providers/IProvidesValue.h"

namespace game
{

// Whether any curse lies on the board.
class CanRepentProvider final : public IProvidesValue<bool>
{
public:
    bool Value() const override;
};

} // namespace game
