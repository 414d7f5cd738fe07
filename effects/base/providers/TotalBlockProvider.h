#pragma once

#include "effects/base/providers/IProvidesValue.h"

namespace game
{

// The hero's block from its equipped armour, buffs and perks.
class TotalBlockProvider final : public IProvidesValue<int>
{
public:
    int Value() const override;
};

} // namespace game
