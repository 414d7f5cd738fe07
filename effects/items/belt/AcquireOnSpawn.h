#pragma once

#include "model/Effect.h"

namespace game
{

// Marks its tile as taken the moment it spawns: as soon as the tile enters the dungeon on the
// board, it goes into the belt without payment.
class AcquireOnSpawn final : public Effect
{
public:
    AcquireOnSpawn();
    ~AcquireOnSpawn() override;

    void OnTileAttached() override;
    void OnAddedToDungeon(game::Tile* tile) override;
};

} // namespace game
