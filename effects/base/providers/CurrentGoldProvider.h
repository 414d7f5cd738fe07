#pragma once

#include "effects/base/providers/IProvidesValue.h"

namespace game
{

// The gold of the dungeon; 0 between dungeons.
class CurrentGoldProvider final : public IProvidesValue<int>
{
public:
    int Value() const override;
};

} // namespace game
