#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// After each blow, one ability of the dungeon deck melts away and a random curse is
// conjured into the deck in its place. Both draws use the run's generator.
class MonkeysPaw final : public Effect
{
public:
    MonkeysPaw();
    ~MonkeysPaw() override;

    void OnHeroFinishedAttack() override;
};

} // namespace game
