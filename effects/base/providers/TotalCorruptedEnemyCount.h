#pragma once

#include "effects/base/providers/IProvidesValue.h"

namespace game
{

// The monsters corrupted in this dungeon, each counted once however often it was corrupted.
class TotalCorruptedEnemyCount final : public IProvidesValue<int>
{
public:
    int Value() const override;
};

} // namespace game
