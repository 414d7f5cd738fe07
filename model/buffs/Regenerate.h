#pragma once

#include "model/Buff.h"

namespace game
{

// Heals the hero for every tile added to the board until the hero is back at full health.
class Regenerate final : public Buff
{
public:
    static constexpr int HEAL_PER_TILE = 2;

    Regenerate();

    void Attach(Unit* unit) override;
    void AfterHeal(int amount) override;
    void OnTileAddedToBoard(Tile* tile) override;
};

} // namespace game
