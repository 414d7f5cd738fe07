#pragma once

#include "model/Effect.h"

namespace game
{

// Raises the price of every tile that is not a curse by 1 while a dungeon runs. When its own
// tile comes onto the board, the board's cards re-draw so that the shown prices follow.
class ModifyCost final : public Effect
{
public:
    ModifyCost();
    ~ModifyCost() override;

    void OnAddedToDungeon(game::Tile* tile) override;
};

} // namespace game
