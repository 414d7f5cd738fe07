#pragma once

#include "model/Buff.h"

namespace game
{

// Block until the end of the current exchange of blows. Its level is the block amount itself,
// and stacks add plainly.
class TempBlockBuff final : public Buff
{
public:
    TempBlockBuff();

    int BlockAdded() const override { return Level(); }
    void AfterBattleRound() override { Remove(); }
    void AfterLeaveBattle() override { Remove(); }
};

} // namespace game
