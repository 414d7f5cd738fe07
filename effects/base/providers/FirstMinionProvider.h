#pragma once

#include "effects/base/providers/IProvidesValue.h"

namespace game
{

class Unit;

// The first minion of the belt, companions included; none when it holds none.
class FirstMinionProvider final : public IProvidesValue<Unit*>
{
public:
    Unit* Value() const override;
};

} // namespace game
