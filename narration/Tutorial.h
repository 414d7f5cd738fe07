#pragma once

#include "core/Task.h"

#include <functional>

namespace game
{

// One step of a tutorial chain, as far as the timeline sees it: a filter on the tasks the
// player may start while the step is up, and hooks that hear every task added and completed
// while the step is in force. The hooks may queue, insert and complete tasks themselves.
// Steps are shared by the run and the dungeon state that hold the current one.
class Tutorial
{
public:
    // Installed as the timeline's filter while the step is up; empty lets every task through.
    TaskFilter AllowTaskFilter;
    TaskHook OnTaskAdded;
    TaskHook OnTaskCompleted;
    std::function<void()> OnBegin;
};

} // namespace game
