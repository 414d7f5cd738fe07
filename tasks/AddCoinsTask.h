#pragma once

#include "core/Task.h"

namespace game
{

class DungeonState;

// Gains gold for the dungeon, in one sum.
class AddCoinsTask final : public Task
{
public:
    AddCoinsTask(int amount, DungeonState* dungeonState, bool playSound);

    // A dungeon state that is no longer the current one by the time the task plays is treated
    // as none.
    void Play() override;

    // Without a dungeon state nothing is gained and the gold counter is cleared.
    static void Execute(int amount, DungeonState* dungeonState, bool playSound);

private:
    int _amount;
    DungeonState* _dungeonState;
    bool _playSound;
};

} // namespace game
