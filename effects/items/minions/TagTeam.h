#pragma once

#include "model/Effect.h"

namespace game
{

// Once the hero has struck, the belt's first minion steps in to take the monster's turn, as long
// as this tile is selected. The hero leaves stealth for it.
class TagTeam final : public Effect
{
public:
    TagTeam();
    ~TagTeam() override;

    void OnHeroFinishedAttack() override;
};

} // namespace game
