#pragma once

#include "core/Task.h"

namespace game
{

class Belt;

// Empties every slot of the belt at once, at the end of a dungeon: the tiles are deselected and
// their views hidden, and no removal hook or broadcast runs.
class ClearBeltTask final : public Task
{
public:
    explicit ClearBeltTask(Belt* belt);

    void Play() override;

    static void Execute(Belt* belt);

private:
    Belt* _belt;
};

} // namespace game
