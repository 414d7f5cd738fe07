#pragma once

#include "model/Effect.h"

namespace game
{

// Calacas's rule, one of his specials: every slain skeleton, on the board or while he still
// waits in the dungeon deck, adds to his armour. Other deaths do not count.
class SkeletonKing final : public Effect
{
public:
    static constexpr int ARMOR_PER_KILL = 1;

    SkeletonKing();
    ~SkeletonKing() override;

    void OnMonsterDeath(Monster* monster) override;
    void OnAddedToDungeon(game::Tile* tile) override;
};

} // namespace game
