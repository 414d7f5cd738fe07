#pragma once

#include "model/Effect.h"

namespace game
{

// Conjures a copy of every other replaceable ability of the belt into the dungeon deck.
class SleightOfHand final : public Effect
{
public:
    SleightOfHand();
    ~SleightOfHand() override;

    void Apply() override;
};

} // namespace game
