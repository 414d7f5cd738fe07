#pragma once

#include <functional>
#include <memory>

namespace game
{

class Tutorial;

// How the timeline finds the tutorial step in force. Tasks entering a queue are announced to
// the dungeon's current step, or to the run's own step between dungeons; completed tasks only
// to the dungeon's step. The run installs the real lookups; until then there is no step.
// Lookups run on the main thread.
class TutorialStepSource
{
public:
    using StepLookup = std::function<std::shared_ptr<Tutorial>()>;

    static void Install(StepLookup stepForAddedTasks, StepLookup stepForCompletedTasks);
    // Back to no step at all.
    static void Reset();

    static std::shared_ptr<Tutorial> StepForAddedTasks();
    static std::shared_ptr<Tutorial> StepForCompletedTasks();
};

} // namespace game
