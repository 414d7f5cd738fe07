#include "engine/RoutineScheduler.h"

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

#include <exception>
#include <string>

namespace engine
{
namespace
{

// Clocks are sums of frame deltas; a wait of 0.3 s reached by three steps of 0.1 s must not
// miss its frame by a rounding error.
constexpr double TIME_TOLERANCE = 1e-9;

std::string DescribeHost(const RoutineTask& task)
{
    if (task.host == nullptr)
    {
        return "a destroyed host";
    }
    return "'" + task.host->Object().Name() + "'";
}

} // namespace

namespace detail
{

void SuspendForFrame(RoutineTask* task, std::coroutine_handle<> leaf)
{
    task->leaf = leaf;
    task->wait = RoutineTask::Wait::Frame;
    task->waitStamp = task->scheduler->GetTime().FrameCount();
}

void SuspendForEndOfFrame(RoutineTask* task, std::coroutine_handle<> leaf)
{
    task->leaf = leaf;
    task->wait = RoutineTask::Wait::EndOfFrame;
    task->waitStamp = task->scheduler->EndOfFramePass();
}

void SuspendForSeconds(RoutineTask* task, std::coroutine_handle<> leaf, double seconds,
                       bool realTime)
{
    const Time& time = task->scheduler->GetTime();
    task->leaf = leaf;
    task->wait = realTime ? RoutineTask::Wait::RealTime : RoutineTask::Wait::GameTime;
    task->waitStamp = time.FrameCount();
    task->waitUntil = (realTime ? time.RealTime() : time.GameTime()) + seconds;
}

void SuspendForCondition(RoutineTask* task, std::coroutine_handle<> leaf, bool (*poll)(void*),
                         void* context)
{
    task->leaf = leaf;
    task->wait = RoutineTask::Wait::Condition;
    task->waitStamp = task->scheduler->GetTime().FrameCount();
    task->poll = poll;
    task->pollContext = context;
}

void SuspendForRoutine(RoutineTask* task, std::coroutine_handle<> leaf,
                       const RoutineHandle& awaited)
{
    task->leaf = leaf;
    task->wait = RoutineTask::Wait::Routine;
    task->awaited = awaited;
    task->scheduler->_routineWaiterCount++;
}

void SetLeaf(RoutineTask* task, std::coroutine_handle<> leaf)
{
    task->leaf = leaf;
}

void FinishRoot(RoutineTask* task)
{
    task->isDone = true;
}

} // namespace detail

void RoutineHandle::Stop() const
{
    if (RoutineTask* task = Task())
    {
        task->scheduler->Stop(*task);
    }
}

RoutineScheduler::RoutineScheduler(const Time& time) : _time(time) {}

RoutineScheduler::~RoutineScheduler()
{
    // Indexed: ending a routine runs its locals' destructors, which may start others.
    ++_passDepth;
    for (std::size_t i = 0; i < _active.size(); ++i)
    {
        if (RoutineTask* task = _active[i])
        {
            End(*task, RoutineEnd::Stopped);
        }
    }
}

RoutineTask* RoutineScheduler::NewTask()
{
    if (_free.empty())
    {
        _records.push_back(std::make_unique<RoutineTask>());
        return _records.back().get();
    }
    RoutineTask* task = _free.back();
    _free.pop_back();
    return task;
}

RoutineHandle RoutineScheduler::Start(Component& host, Routine routine)
{
    if (!routine)
    {
        return {};
    }
    RoutineTask* task = NewTask();
    *task = RoutineTask{};
    task->scheduler = this;
    task->slot = HandleTable::Acquire(task);
    task->generation = task->slot->generation;
    const RoutineHandle handle(task->slot, task->generation);

    if (!host.CanHostRoutines())
    {
        Log::Error("Cannot start a routine on '" +
                   (host._object != nullptr ? host._object->Name() : std::string("?")) +
                   "': the object is inactive or being destroyed");
        HandleTable::Release(task->slot, static_cast<std::uint8_t>(RoutineEnd::Stopped));
        *task = RoutineTask{};
        _free.push_back(task);
        return handle;
    }

    task->root = routine.Release();
    task->root.promise().task = task;
    task->leaf = task->root;
    task->host = &host;
    task->nextOnHost = host._firstRoutine;
    if (host._firstRoutine != nullptr)
    {
        host._firstRoutine->previousOnHost = task;
    }
    host._firstRoutine = task;
    task->activeIndex = _active.size();
    _active.push_back(task);
    ++_runningCount;
    Resume(*task);
    return handle;
}

void RoutineScheduler::Stop(RoutineTask& task)
{
    if (task.isResuming)
    {
        // Its frame is executing; it ends when it next suspends. It loses its host now, since
        // the host may be on its way out.
        task.isStopRequested = true;
        Unlink(task);
        return;
    }
    End(task, RoutineEnd::Stopped);
}

void RoutineScheduler::StopAll(Component& host)
{
    while (host._firstRoutine != nullptr)
    {
        Stop(*host._firstRoutine);
    }
}

void RoutineScheduler::ClearWait(RoutineTask& task)
{
    if (task.wait == RoutineTask::Wait::Routine)
    {
        --_routineWaiterCount;
        task.awaited = {};
    }
    task.wait = RoutineTask::Wait::None;
}

void RoutineScheduler::Resume(RoutineTask& task)
{
    task.isResuming = true;
    ClearWait(task);
    task.leaf.resume();
    task.isResuming = false;
    if (task.isDone)
    {
        if (task.root.promise().exception)
        {
            try
            {
                std::rethrow_exception(task.root.promise().exception);
            }
            catch (const std::exception& error)
            {
                Log::Exception("A routine on " + DescribeHost(task) + " failed: " + error.what());
            }
            catch (...)
            {
                Log::Exception("A routine on " + DescribeHost(task) +
                               " failed with an unknown exception");
            }
            End(task, RoutineEnd::Failed);
        }
        else
        {
            End(task, RoutineEnd::Finished);
        }
    }
    else if (task.isStopRequested)
    {
        End(task, RoutineEnd::Stopped);
    }
}

bool RoutineScheduler::IsReady(RoutineTask& task)
{
    switch (task.wait)
    {
    case RoutineTask::Wait::Frame:
        return _time.FrameCount() > task.waitStamp;
    case RoutineTask::Wait::GameTime:
        return _time.FrameCount() > task.waitStamp &&
               _time.GameTime() + TIME_TOLERANCE >= task.waitUntil;
    case RoutineTask::Wait::RealTime:
        return _time.FrameCount() > task.waitStamp &&
               _time.RealTime() + TIME_TOLERANCE >= task.waitUntil;
    case RoutineTask::Wait::Condition:
        return _time.FrameCount() > task.waitStamp && task.poll(task.pollContext);
    case RoutineTask::Wait::None:
    case RoutineTask::Wait::EndOfFrame:
    case RoutineTask::Wait::Routine:
        return false;
    }
    return false;
}

void RoutineScheduler::StepFrame()
{
    ++_passDepth;
    // Routines started during the pass are appended and seen too; their waits began in this
    // frame, so none of them resumes before the next.
    for (std::size_t i = 0; i < _active.size(); ++i)
    {
        RoutineTask* task = _active[i];
        if (task == nullptr || task->isResuming)
        {
            continue;
        }
        bool isReady = false;
        try
        {
            isReady = IsReady(*task);
        }
        catch (const std::exception& error)
        {
            Log::Exception("A routine's wait condition on " + DescribeHost(*task) +
                           " failed: " + error.what());
            End(*task, RoutineEnd::Failed);
            continue;
        }
        catch (...)
        {
            Log::Exception("A routine's wait condition on " + DescribeHost(*task) +
                           " failed with an unknown exception");
            End(*task, RoutineEnd::Failed);
            continue;
        }
        if (isReady)
        {
            Resume(*task);
        }
    }
    --_passDepth;
    Compact();
}

void RoutineScheduler::StepEndOfFrame()
{
    ++_endOfFramePass;
    ++_passDepth;
    for (std::size_t i = 0; i < _active.size(); ++i)
    {
        RoutineTask* task = _active[i];
        if (task != nullptr && !task->isResuming && task->wait == RoutineTask::Wait::EndOfFrame &&
            task->waitStamp < _endOfFramePass)
        {
            Resume(*task);
        }
    }
    --_passDepth;
    Compact();
}

void RoutineScheduler::Unlink(RoutineTask& task)
{
    Component* host = task.host;
    if (host == nullptr)
    {
        return;
    }
    if (task.previousOnHost != nullptr)
    {
        task.previousOnHost->nextOnHost = task.nextOnHost;
    }
    else
    {
        host->_firstRoutine = task.nextOnHost;
    }
    if (task.nextOnHost != nullptr)
    {
        task.nextOnHost->previousOnHost = task.previousOnHost;
    }
    task.host = nullptr;
    task.previousOnHost = nullptr;
    task.nextOnHost = nullptr;
}

void RoutineScheduler::End(RoutineTask& task, RoutineEnd how)
{
    Unlink(task);
    ClearWait(task);
    _active[task.activeIndex] = nullptr;
    --_runningCount;
    HandleSlot* slot = task.slot;
    const std::uint32_t generation = task.generation;
    HandleTable::Release(slot, static_cast<std::uint8_t>(how));

    // The record is free before the frame is destroyed: destroying runs the destructors of
    // the routine's locals, which may start routines of their own.
    const auto root = task.root;
    task = RoutineTask{};
    _free.push_back(&task);
    root.destroy();

    if (how == RoutineEnd::Finished)
    {
        WakeWaitersOf(slot, generation);
    }
    // Outside a pass nobody compacts soon; keep the list from filling with ended routines.
    if (_passDepth == 0 && _active.size() > 2 * _runningCount + 16)
    {
        Compact();
    }
}

void RoutineScheduler::WakeWaitersOf(HandleSlot* slot, std::uint32_t generation)
{
    // Waiters resume in the same frame, so waiting for several routines in turn ends in the
    // frame the last of them finishes.
    if (_routineWaiterCount == 0)
    {
        return;
    }
    const RoutineHandle finished(slot, generation);
    ++_passDepth;
    for (std::size_t i = 0; i < _active.size(); ++i)
    {
        RoutineTask* task = _active[i];
        if (task != nullptr && !task->isResuming && task->wait == RoutineTask::Wait::Routine &&
            task->awaited == finished)
        {
            Resume(*task);
        }
    }
    --_passDepth;
}

void RoutineScheduler::Compact()
{
    if (_passDepth > 0)
    {
        return;
    }
    std::size_t kept = 0;
    for (RoutineTask* task : _active)
    {
        if (task != nullptr)
        {
            task->activeIndex = kept;
            _active[kept++] = task;
        }
    }
    _active.resize(kept);
}

} // namespace engine
