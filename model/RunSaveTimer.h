#pragma once

#include <chrono>
#include <memory>
#include <stop_token>

namespace game
{

// The waits of the run's background saves: the autosave interval, the polls while a battle is
// on and the checks of a busy timeline. Every wait ends early when its thread is asked to stop.
// Tests install a timer they step by hand, so that no test sleeps.
class RunSaveTimer
{
public:
    virtual ~RunSaveTimer() = default;

    // Waits for the duration; false when a stop was requested first (or before the call).
    virtual bool Sleep(std::chrono::milliseconds duration, std::stop_token stop) = 0;

    // The timer in use: a real one unless another was installed. Main thread only; background
    // threads get the timer handed to them when they are started.
    static std::shared_ptr<RunSaveTimer> Current();
    // None brings back the real timer.
    static void Install(std::shared_ptr<RunSaveTimer> timer);
};

} // namespace game
