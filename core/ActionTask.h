#pragma once

#include "core/Task.h"

#include <functional>

namespace game
{

// A task that runs one callback and completes inside its own Play, whatever the callback does.
class ActionTask : public Task
{
public:
    // How the error log begins the line of a callback that threw.
    static constexpr const char* THREW_MESSAGE = "An action task threw";

    explicit ActionTask(std::function<void()> action);

    void Play() override;

    // Runs the action, writing anything it throws to the error log instead of passing it on,
    // then completes the task (when there is one) in every case.
    static void Execute(const std::function<void()>& action, Task* task);

private:
    std::function<void()> _action;
};

} // namespace game
