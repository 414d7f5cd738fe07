#pragma once

#include "engine/Routine.h"

#include <functional>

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

private:
    std::function<void()> _action;
    float _delay;
};

} // namespace game
