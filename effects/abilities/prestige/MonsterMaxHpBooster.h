#pragma once

#include "model/Effect.h"

namespace game
{

// A harder level's rule: every monster on the board and in the dungeon deck has one more maximum
// hit point, from the dungeon start.
class MonsterMaxHpBooster final : public Effect
{
public:
    MonsterMaxHpBooster();
    ~MonsterMaxHpBooster() override;

private:
    void OnDungeonStart();
};

} // namespace game
