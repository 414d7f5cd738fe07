#pragma once

#include "effects/base/providers/IProvidesValue.h"

namespace game
{

// The curses on the board.
class CurseCount final : public IProvidesValue<int>
{
public:
    int Value() const override;
};

} // namespace game
