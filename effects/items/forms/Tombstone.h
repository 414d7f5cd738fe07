#pragma once

#include "engine/Routine.h"
#include "model/Effect.h"

#include <memory>

namespace game
{

// The necromancer's tombstone on the board: taking it costs the hero hit points instead of gold
// (the summon itself is the tile's other effects'), discarding it brings no gold, it rises out
// of the ground when it takes a slain monster's cell, and it is cleared away, without a refill,
// when the dungeon is completed.
class Tombstone final : public Effect
{
public:
    static constexpr int HEAL_AMOUNT = 1;
    // The hit points taking a tombstone costs before any reduction.
    static constexpr int HEALTH_COST = 3;

    // Installs the health price and the clean-up at the dungeon's end.
    Tombstone();
    ~Tombstone() override;

    void OnThisTileAddedViaReplace() override;
    int AdjustGoldFromDiscarding(int gold) const override;

    // The view sinks to nothing, then grows out of the ground with its sound and a burst.
    static engine::Routine StartAnimate(std::shared_ptr<game::Tile> tombstone);

private:
    void ClearFromBoard();
};

} // namespace game
