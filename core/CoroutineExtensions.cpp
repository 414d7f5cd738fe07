/*
 * Starts a batch of routines on one component and combines their handles into a single awaitable
 * routine.
 */
#include "core/CoroutineExtensions.h"

#include "engine/Component.h"

namespace game
{
namespace
{

engine::Routine AwaitEach(std::vector<engine::RoutineHandle> started)
{
    // Waiting in turn costs no extra time: routines of 1 s and 3 s finish after 3 s, not 4.
    for (const engine::RoutineHandle& routine : started)
    {
        co_await routine;
    }
}

} // namespace

engine::Routine CoroutineExtensions::WaitAll(engine::Component& host,
                                             std::vector<engine::Routine> routines)
{
    std::vector<engine::RoutineHandle> started;
    started.reserve(routines.size());
    for (engine::Routine& routine : routines)
    {
        started.push_back(host.StartRoutine(std::move(routine)));
    }
    return AwaitEach(std::move(started));
}

} // namespace game
