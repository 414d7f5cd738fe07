#pragma once

#include "model/Effect.h"

namespace game
{

// Taken from the board, it sets the price of every replaceable ability beside it to a fixed
// amount, dearer or cheaper alike; curses keep theirs.
class ApprenticeHat final : public Effect
{
public:
    ApprenticeHat();
    ~ApprenticeHat() override;

    void Describe(engine::ObjectMapper& mapper);
    void OnThisTileAcquired() override;

    int BASE_COST = 2;
};

} // namespace game
