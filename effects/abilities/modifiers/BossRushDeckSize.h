#pragma once

#include "model/Effect.h"

namespace game
{

// A boss rush grows the deck limit with each completed dungeon, whatever it was.
class BossRushDeckSize final : public Effect
{
public:
    BossRushDeckSize();
    ~BossRushDeckSize() override;

    int ModifyMaxDeckSize(int maxDeckSize) const override;
};

} // namespace game
