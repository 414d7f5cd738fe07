#include "core/WaitTask.h"

#include "core/CoroutineHandler.h"

#include <memory>

namespace game
{
namespace
{

engine::Routine CompleteAfter(std::shared_ptr<Task> task, double seconds)
{
    co_await engine::WaitSeconds(seconds);
    task->NotifyCompletion();
}

} // namespace

void WaitTask::Play()
{
    CoroutineHandler::Instance().StartRoutine(CompleteAfter(shared_from_this(), _duration));
}

} // namespace game
