#include "core/TimeTask.h"

#include "core/CoroutineHandler.h"

#include <memory>

namespace game
{
namespace
{

engine::Routine RunAfter(std::shared_ptr<Task> task, double seconds, std::function<void()> action)
{
    co_await engine::WaitSeconds(seconds);
    if (action)
    {
        action();
    }
    task->NotifyCompletion();
}

} // namespace

void TimeTask::Play()
{
    CoroutineHandler::Instance().StartRoutine(
        RunAfter(shared_from_this(), _triggerAfterSeconds, _action));
}

} // namespace game
