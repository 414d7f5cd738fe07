#pragma once

#include "model/Effect.h"

namespace game
{

// The first boss of each dungeon deck starts with half its health.
class ReduceBossHp final : public Effect
{
public:
    ReduceBossHp();
    ~ReduceBossHp() override;

    void OnDungeonDeckCreated(Deck<Tile>& deck) override;
};

} // namespace game
