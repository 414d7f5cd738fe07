#pragma once

#include "model/Effect.h"

namespace game
{

// Each dungeon deck loses its strongest ordinary monsters, three in ten rounded up.
class ReduceEnemyNumberInDeck final : public Effect
{
public:
    ReduceEnemyNumberInDeck();
    ~ReduceEnemyNumberInDeck() override;

    void OnDungeonDeckCreated(Deck<Tile>& deck) override;
};

} // namespace game
