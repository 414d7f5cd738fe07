#pragma once

#include "engine/Routine.h"

#include <functional>
#include <string>

namespace game
{

// Runs an action after a delay, in real time (it runs on while the game is paused) or in game
// time.
class DelayedAction
{
public:
    DelayedAction(std::function<void()> action, float delay)
        : _action(std::move(action)), _delay(delay)
    {
    }

    // The routine itself, for callers that wait for it inside their own routine.
    engine::Routine StartAsync(bool ignoreTimeScale) const;
    // Starts the routine on the shared host and returns at once.
    void Start(bool ignoreTimeScale) const;
    // For work that belongs to the run: the wait and the action are a task of the channel
    // (which must not be "main" unless the main flow is to wait), so that a run save waits for
    // it like for any queued work, and a clearing of the queues (the way back to the menu)
    // drops it instead of letting it reach whatever run is played by then.
    void Queue(std::string channel, bool ignoreTimeScale) const;

private:
    std::function<void()> _action;
    float _delay;
};

} // namespace game
