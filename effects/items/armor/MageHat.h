#pragma once

#include "model/Effect.h"

namespace game
{

// Taken from the board, it conjures a copy of every ability of its row into the dungeon deck;
// the abilities themselves stay on the board.
class MageHat final : public Effect
{
public:
    MageHat();
    ~MageHat() override;

    void OnThisTileAcquired() override;
};

} // namespace game
