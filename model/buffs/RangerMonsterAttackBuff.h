#pragma once

#include "model/Buff.h"

namespace game
{

// A monster in the board's bottom row hits harder.
class RangerMonsterAttackBuff final : public Buff
{
public:
    static constexpr int BOTTOM_ROW_BONUS = 2;

    RangerMonsterAttackBuff();

    int FlatDamageDealt() const override;
};

} // namespace game
