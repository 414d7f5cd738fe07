#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Wins a point of durability back for every other tile discarded, tombstones aside.
class PotionOfRehydration final : public Effect
{
public:
    PotionOfRehydration();
    ~PotionOfRehydration() override;

    void OnTileDiscarded(game::Tile* tile) override;
};

} // namespace game
