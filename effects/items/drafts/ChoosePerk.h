#pragma once

#include "model/Effect.h"

namespace game
{

class Trait;

// Opens the perk choice over the dungeon (the gift tile). The run's hero gets the chosen perk,
// which joins the dungeon's hero from the next dungeon on.
class ChoosePerk final : public Effect
{
public:
    ChoosePerk();
    ~ChoosePerk() override;

    void Apply() override;

    // What the perk screen does with the player's choice: a copy of it goes to the run's hero,
    // and every effect hears of it.
    static void TakePerk(const Trait& chosen);
};

} // namespace game
