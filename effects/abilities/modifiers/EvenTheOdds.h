#pragma once

#include "model/Effect.h"

namespace game
{

// Odd prices go down by one, and odd blows of monsters up by one.
class EvenTheOdds final : public Effect
{
public:
    EvenTheOdds();
    ~EvenTheOdds() override;

    int ModifyCost(Tile* tileToCheck, int cost) const override;
    void ModifyMonsterAttack(Provider* context, Monster* monster, Attack* attack) override;
};

} // namespace game
