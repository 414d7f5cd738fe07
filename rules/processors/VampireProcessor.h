#pragma once

#include "model/Processor.h"

namespace game
{

// The Vampire perk's rule: every monster that dies heals the hero, and discards heal nothing.
class VampireProcessor final : public Processor
{
public:
    static constexpr int HEAL_AMOUNT = 2;

    void OnMonsterDefeated(Monster* monster, float percentHealthRemaining) override;
    int AdjustHpGainFromDiscard(int hp, Tile* selectedTile) override;
};

} // namespace game
