#pragma once

#include "model/Effect.h"

namespace game
{

// Elmer's rule, one of his specials: the hero's blows hurt him double while the monster in
// battle is stunned, and every slain treant burns him, also while he still waits in the deck.
class Elmer final : public Effect
{
public:
    static constexpr int DAMAGE_TAKEN = 5;

    Elmer();
    ~Elmer() override;

    void OnMonsterDeath(Monster* monster) override;
    int ModifyDamage(int damage) const;
};

} // namespace game
