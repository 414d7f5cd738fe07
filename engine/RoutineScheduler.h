#pragma once

#include "engine/Routine.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine
{

class Component;
class RoutineScheduler;
class Time;

// What the scheduler keeps for one started routine: its coroutine chain, what it waits for and
// its host. Records are pooled, so starting a routine in steady state allocates only the
// coroutine frame.
struct RoutineTask
{
    enum class Wait : std::uint8_t
    {
        None,
        Frame,
        EndOfFrame,
        GameTime,
        RealTime,
        Condition,
        Routine,
    };

    RoutineScheduler* scheduler = nullptr;
    Component* host = nullptr;
    RoutineTask* previousOnHost = nullptr;
    RoutineTask* nextOnHost = nullptr;
    std::coroutine_handle<Routine::promise_type> root;
    // The innermost nested routine, the one to resume.
    std::coroutine_handle<> leaf;
    HandleSlot* slot = nullptr;
    std::uint32_t generation = 0;
    std::size_t activeIndex = 0;

    Wait wait = Wait::None;
    // The frame, or the end-of-frame pass, in which the wait began.
    std::uint64_t waitStamp = 0;
    double waitUntil = 0.0;
    bool (*poll)(void*) = nullptr;
    void* pollContext = nullptr;
    RoutineHandle awaited;

    bool isResuming = false;
    bool isStopRequested = false;
    bool isDone = false;
};

// Runs routines: starts them on a host component, resumes each once per frame when what it
// waits for is done, and ends them when they finish, fail, are stopped, or lose their host.
// Everything runs on the main thread.
class RoutineScheduler
{
public:
    explicit RoutineScheduler(const Time& time);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine's first step at once. A host that is inactive in the hierarchy cannot
    // run routines: the routine is dropped with an error logged, and the handle reads stopped.
    RoutineHandle Start(Component& host, Routine routine);
    void Stop(RoutineTask& task);
    void StopAll(Component& host);

    // The per-frame pass, after the updates: resumes routines waiting for a frame, a time or a
    // condition.
    void StepFrame();
    // After the late updates: resumes routines waiting for the end of the frame.
    void StepEndOfFrame();

    std::size_t RunningCount() const { return _runningCount; }
    const Time& GetTime() const { return _time; }
    std::uint64_t EndOfFramePass() const { return _endOfFramePass; }

private:
    friend void detail::SuspendForRoutine(RoutineTask* task, std::coroutine_handle<> leaf,
                                          const RoutineHandle& awaited);

    RoutineTask* NewTask();
    void Resume(RoutineTask& task);
    void ClearWait(RoutineTask& task);
    bool IsReady(RoutineTask& task);
    void End(RoutineTask& task, RoutineEnd how);
    void WakeWaitersOf(HandleSlot* slot, std::uint32_t generation);
    void Unlink(RoutineTask& task);
    void Compact();

    const Time& _time;
    std::vector<std::unique_ptr<RoutineTask>> _records;
    std::vector<RoutineTask*> _free;
    // Running routines in start order, which is the order they are resumed in. Ended ones leave
    // a null until the next pass compacts the list.
    std::vector<RoutineTask*> _active;
    std::size_t _runningCount = 0;
    // Routines waiting for another routine; when none are, a finishing routine wakes nobody
    // and the scan is skipped.
    std::size_t _routineWaiterCount = 0;
    std::uint64_t _endOfFramePass = 0;
    int _passDepth = 0;
};

} // namespace engine
