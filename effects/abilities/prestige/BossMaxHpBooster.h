#pragma once

#include "model/Effect.h"

namespace game
{

// A harder level's rule: every boss of the dungeon deck has a fifth more maximum hit points,
// rounded down, from the dungeon start.
class BossMaxHpBooster final : public Effect
{
public:
    BossMaxHpBooster();
    ~BossMaxHpBooster() override;

private:
    void OnDungeonStart();
};

} // namespace game
