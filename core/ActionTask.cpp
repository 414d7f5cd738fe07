/*
 * Runs one callback synchronously and then reports completion; Play hands the stored callback and
 * the task itself to the static Execute, which also works without a task.
 */
#include "core/ActionTask.h"

#include "engine/Log.h"

#include <exception>
#include <string>
#include <utility>

namespace game
{

ActionTask::ActionTask(std::function<void()> action) : _action(std::move(action)) {}

void ActionTask::Play()
{
    Execute(_action, this);
}

void ActionTask::Execute(const std::function<void()>& action, Task* task)
{
    if (action)
    {
        try
        {
            action();
        }
        catch (const std::exception& e)
        {
            engine::Log::Error(std::string(THREW_MESSAGE) + ": " + e.what());
        }
        catch (...)
        {
            engine::Log::Error(std::string(THREW_MESSAGE) + " an exception of unknown type");
        }
    }
    // Both handlers fall through to here, so an empty or throwing callback still completes the
    // task.
    if (task != nullptr)
    {
        task->NotifyCompletion();
    }
}

} // namespace game
