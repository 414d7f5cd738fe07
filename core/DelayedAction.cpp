/*
 * Offers one delayed callback in three forms: a routine to await, a routine started on the shared
 * host, and a task queued on the timeline. The first two share RunAfter; the queued form uses
 * RunQueuedAfter, which checks the queue again after the wait.
 */
#include "core/DelayedAction.h"

#include "core/CoroutineHandler.h"
#include "core/Task.h"
#include "core/Timeline.h"

#include <memory>
#include <utility>

namespace game
{
namespace
{

engine::Routine RunAfter(std::function<void()> action, double delay, bool ignoreTimeScale)
{
    if (ignoreTimeScale)
    {
        co_await engine::WaitRealSeconds(delay);
    }
    else
    {
        co_await engine::WaitSeconds(delay);
    }
    action();
}

// The parameters are taken by value so that they live in the coroutine frame; the shared pointer
// keeps the task alive through the wait even if the queues drop it.
engine::Routine RunQueuedAfter(std::shared_ptr<Task> task, std::function<void()> action,
                               double delay, bool ignoreTimeScale)
{
    if (ignoreTimeScale)
    {
        co_await engine::WaitRealSeconds(delay);
    }
    else
    {
        co_await engine::WaitSeconds(delay);
    }
    // Dropped by a clearing of the queues: the run it belonged to is over.
    if (Timeline::Instance().IsQueued(*task))
    {
        // The action runs before completion is reported, so the task is still pending while it
        // works.
        action();
        task->NotifyCompletion();
    }
}

} // namespace

engine::Routine DelayedAction::StartAsync(bool ignoreTimeScale) const
{
    return RunAfter(_action, _delay, ignoreTimeScale);
}

void DelayedAction::Start(bool ignoreTimeScale) const
{
    CoroutineHandler::Instance().StartRoutine(StartAsync(ignoreTimeScale));
}

void DelayedAction::Queue(std::string channel, bool ignoreTimeScale) const
{
    auto task = std::make_shared<Task>();
    task->SetChannel(std::move(channel));
    task->SetName("DelayedAction");
    // Captures copies rather than this, so the DelayedAction may be gone by the time the task
    // plays.
    task->SetAction(
        [action = _action, delay = static_cast<double>(_delay), ignoreTimeScale](Task& self)
        {
            CoroutineHandler::Instance().StartRoutine(
                RunQueuedAfter(self.shared_from_this(), action, delay, ignoreTimeScale));
        });
    Timeline::Instance().AppendAction(std::move(task));
}

} // namespace game
