#include "model/RunSaveTimer.h"

#include <condition_variable>
#include <mutex>
#include <utility>

namespace game
{
namespace
{

class RealTimer final : public RunSaveTimer
{
public:
    bool Sleep(std::chrono::milliseconds duration, std::stop_token stop) override
    {
        std::unique_lock lock(_mutex);
        // Nothing but a stop ends the wait early.
        _wake.wait_for(lock, stop, duration, [] { return false; });
        return !stop.stop_requested();
    }

private:
    std::mutex _mutex;
    std::condition_variable_any _wake;
};

std::shared_ptr<RunSaveTimer>& Installed()
{
    static std::shared_ptr<RunSaveTimer> timer;
    return timer;
}

} // namespace

std::shared_ptr<RunSaveTimer> RunSaveTimer::Current()
{
    std::shared_ptr<RunSaveTimer>& timer = Installed();
    if (timer == nullptr)
    {
        timer = std::make_shared<RealTimer>();
    }
    return timer;
}

void RunSaveTimer::Install(std::shared_ptr<RunSaveTimer> timer)
{
    Installed() = std::move(timer);
}

} // namespace game
