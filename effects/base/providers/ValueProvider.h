#pragma once

#include "effects/base/providers/IProvidesValue.h"

namespace game
{

// The holder of the value-provider interface and of the built-in providers, each defined in its
// own header beside this one. It has no behaviour of its own.
class ValueProvider
{
public:
    template <class T> using IProvidesValue = game::IProvidesValue<T>;

    class BlockOfThisTile;
    class ConstantMinusHealthLostThisDungeon;
    class ConstantSupplier;
    class CountMinionsInInventory;
    class CurrentAttackOfThisMinion;
    class CurrentHealthOfThisMinion;
    class CurrentOpponent;
    class DiscardedTileCount;
    class EmptyBeltSlotCount;
    class Greater;
    class HealthLostAmount;
    class Hero;
    class HeroTotalAttack;
    class MissingHeroHealth;
    class TombstoneSummonCostProvider;
};

} // namespace game
