#pragma once

#include "model/Processor.h"

namespace game
{

// The Scrappy perk's rule: four fewer maximum hit points in every dungeon, and two more health
// from every discard but a tombstone's.
class ScrappyProcessor final : public Processor
{
public:
    static constexpr int MAX_HP_BONUS = -4;
    static constexpr int DISCARD_HP_BONUS = 2;

    void OnDungeonStart() override;
    int AdjustHpGainFromDiscard(int hp, Tile* selectedTile) override;
};

} // namespace game
