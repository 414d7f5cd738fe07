#pragma once

#include "model/Effect.h"

namespace game
{

// Weapons stay sheathed while this monster is on the board: belt weapons cannot be activated,
// those already active are put away when it arrives, and the belt is redrawn when any monster
// dies so that weapons look usable again once the guard is gone.
class TownGuard final : public Effect
{
public:
    TownGuard();
    ~TownGuard() override;

    void OnAddedToDungeon(game::Tile* tile) override;
    void OnMonsterDeath(Monster* monster) override;
};

} // namespace game
