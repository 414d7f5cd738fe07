#pragma once

#include "core/Task.h"

#include <functional>

namespace game
{

// Waits this many seconds of game time, runs the action (when there is one) and completes.
class TimeTask final : public Task
{
public:
    TimeTask(std::function<void()> action, float triggerAfterSeconds)
        : _action(std::move(action)), _triggerAfterSeconds(triggerAfterSeconds)
    {
    }
    void Play() override;

private:
    std::function<void()> _action;
    float _triggerAfterSeconds;
};

} // namespace game
