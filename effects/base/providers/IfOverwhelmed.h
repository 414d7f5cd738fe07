#pragma once

#include "effects/base/providers/IProvidesValue.h"

namespace game
{

// Whether six or more monsters stand on the board; no during no dungeon.
class IfOverwhelmed final : public IProvidesValue<bool>
{
public:
    bool Value() const override;
};

} // namespace game
