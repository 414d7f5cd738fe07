#pragma once

#include "effects/base/providers/IProvidesValue.h"

namespace game
{

// The monsters on the board.
class MonsterCountProvider final : public IProvidesValue<int>
{
public:
    int Value() const override;
};

} // namespace game
