#include "core/WaitForCoroutineTask.h"

#include "core/CoroutineHandler.h"
#include "core/ViewLocator.h"
#include "engine/Log.h"

#include <memory>

namespace game
{
namespace
{

engine::Routine CompleteWhenFinished(std::shared_ptr<Task> task, engine::Routine routine)
{
    ViewLocator* directory = ViewLocator::Instance();
    if (directory == nullptr)
    {
        // Without a game scene nothing would ever stop the routine with the scene, so run it
        // nested on this host rather than leave the channel waiting for good.
        engine::Log::Error("WaitForCoroutineTask: no view directory; the routine runs on the "
                           "shared host");
        co_await std::move(routine);
    }
    else
    {
        // A routine stopped with the directory never finishes, and neither does this task.
        co_await directory->StartRoutine(std::move(routine));
    }
    task->NotifyCompletion();
}

} // namespace

WaitForCoroutineTask::WaitForCoroutineTask(CoroutineHandler& host, engine::Routine routine)
    : _host(host), _routine(std::move(routine))
{
}

void WaitForCoroutineTask::Play()
{
    CoroutineHandler* host = _host.Get();
    if (host == nullptr)
    {
        host = &CoroutineHandler::Instance();
    }
    host->StartRoutine(CompleteWhenFinished(shared_from_this(), std::move(_routine)));
}

} // namespace game
