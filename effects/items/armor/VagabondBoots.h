#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Wins a point of durability back whenever an ability is used, wherever the boots lie.
class VagabondBoots final : public Effect
{
public:
    VagabondBoots();
    ~VagabondBoots() override;

    // The broadcast of a used ability reaches board, belt and deck tiles alike.
    void OnAbilityUsedAnywhere(Ability* ability) override;
};

} // namespace game
