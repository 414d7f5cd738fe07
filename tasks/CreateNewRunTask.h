#pragma once

#include "core/Task.h"

namespace game
{

// A fresh run: new run and dungeon states with a new seed, the play clock reset and paused,
// the dungeon tracks reshuffled and the gem pack price set. There is no journey, mode or hero
// yet.
class CreateNewRunTask final : public Task
{
public:
    void Play() override;

    static void Execute();
};

} // namespace game
