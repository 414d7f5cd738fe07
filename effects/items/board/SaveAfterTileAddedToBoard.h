#pragma once

#include "model/Effect.h"

namespace game
{

// Saves the player's profile whenever a tile enters the dungeon, so that what was met so far is
// kept should the game stop.
class SaveAfterTileAddedToBoard final : public Effect
{
public:
    SaveAfterTileAddedToBoard();
    ~SaveAfterTileAddedToBoard() override;

    void OnAddedToDungeon(game::Tile* tile) override;
};

} // namespace game
