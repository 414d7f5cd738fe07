#pragma once

#include "core/Task.h"

namespace game
{

class DungeonState;

// Spends gold of the dungeon. It does not check that enough is held: gold stops at 0, so a
// caller that charges a price checks first.
class PayCoinsTask final : public Task
{
public:
    PayCoinsTask(DungeonState* dungeonState, int goldAmount);

    // A dungeon state that is no longer the current one by the time the task plays is treated
    // as none: the dungeon it belonged to is over.
    void Play() override;

    // Without a dungeon state nothing is paid and the gold counter is cleared.
    static void Execute(DungeonState* dungeonState, int goldAmount);
    // The current dungeon pays.
    static void Execute(int goldAmount);

private:
    DungeonState* _dungeonState;
    int _goldAmount;
};

} // namespace game
