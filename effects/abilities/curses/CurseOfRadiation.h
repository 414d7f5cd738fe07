#pragma once

#include "model/Effect.h"

namespace game
{

// While it lies on the board, every other tile that spawns poisons the hero.
class CurseOfRadiation final : public Effect
{
public:
    CurseOfRadiation();
    ~CurseOfRadiation() override;

    void OnTileSpawned(game::Tile* tile) override;
};

} // namespace game
