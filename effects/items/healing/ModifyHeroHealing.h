#pragma once

#include "model/Effect.h"

namespace game
{

// Changes every healing of the hero by Amount, never below 0, and the hit points a discard
// restores likewise. It works from the belt, from a curse lying on the board, or as a perk.
class ModifyHeroHealing final : public Effect
{
public:
    ModifyHeroHealing();
    explicit ModifyHeroHealing(int amount);
    ~ModifyHeroHealing() override;

    void Describe(engine::ObjectMapper& mapper);
    int ModifyHealAmount(Provider* context, int amount) const override;

    int Amount = 0;
};

} // namespace game
