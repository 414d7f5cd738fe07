#pragma once

#include "model/Effect.h"

namespace game
{

// Marks in the player's profile every tile met in a dungeon: each tile put on the board and each
// tile the hero takes. The marks reach the file with the profile's next save. One of the
// dungeon-wide effects, placed first among them.
class EncyclopediaListener final : public Effect
{
public:
    EncyclopediaListener();
    ~EncyclopediaListener() override;

    // Without a loaded profile nothing is marked.
    static void MarkSeen(const Tile* tile);
};

} // namespace game
