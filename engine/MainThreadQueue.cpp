#include "engine/MainThreadQueue.h"

#include "engine/Log.h"

#include <exception>
#include <string>

namespace engine
{

MainThreadQueue::MainThreadQueue() : _mainThread(std::this_thread::get_id()) {}

void MainThreadQueue::Post(std::function<void()> action)
{
    if (!action)
    {
        return;
    }
    std::lock_guard lock(_mutex);
    _pending.push_back(std::move(action));
}

void MainThreadQueue::RunPending()
{
    // An action that runs the queue itself must not swap out the list being run.
    if (_isRunning)
    {
        return;
    }
    _isRunning = true;
    {
        std::lock_guard lock(_mutex);
        if (_pending.empty())
        {
            _isRunning = false;
            return;
        }
        _running.swap(_pending);
    }
    for (auto& action : _running)
    {
        try
        {
            action();
        }
        catch (const std::exception& error)
        {
            Log::Exception(std::string("A main-thread action failed: ") + error.what());
        }
        catch (...)
        {
            Log::Exception("A main-thread action failed with an unknown exception");
        }
    }
    _running.clear();
    _isRunning = false;
}

std::size_t MainThreadQueue::PendingCount() const
{
    std::lock_guard lock(_mutex);
    return _pending.size();
}

} // namespace engine
