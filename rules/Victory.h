#pragma once

#include "engine/Routine.h"

namespace game
{

// The end of a run in victory, once the last dungeon of the journey is cleared: the narrator
// tells the ending and the end-of-run screen follows. The run's save is deleted at the start.
class Victory
{
public:
    static engine::Routine Start();
};

} // namespace game
