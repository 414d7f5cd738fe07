#pragma once

#include "audio/MusicManager.h"
#include "model/Effect.h"

namespace game
{

// Tells the music when a boss dies. One is added to the dungeon's global effects at every
// dungeon start.
class MusicManager::StopBossMusicOnDeath final : public Effect
{
public:
    StopBossMusicOnDeath();
};

} // namespace game
