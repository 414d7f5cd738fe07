#pragma once

#include "model/Effect.h"

namespace game
{

// Changes the hero's base attack for good (a curse lowers it). A hero with no attack at all
// keeps none.
class UpdateHeroBaseAttack final : public Effect
{
public:
    UpdateHeroBaseAttack();
    explicit UpdateHeroBaseAttack(int amount);
    ~UpdateHeroBaseAttack() override;

    void Describe(engine::ObjectMapper& mapper);
    void Apply() override;

    int Amount = 0;
};

} // namespace game
