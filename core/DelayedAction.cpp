#include "core/DelayedAction.h"

#include "core/CoroutineHandler.h"

namespace game
{
namespace
{

engine::Routine RunAfter(std::function<void()> action, double delay, bool ignoreTimeScale)
{
    if (ignoreTimeScale)
    {
        co_await engine::WaitRealSeconds(delay);
    }
    else
    {
        co_await engine::WaitSeconds(delay);
    }
    action();
}

} // namespace

engine::Routine DelayedAction::StartAsync(bool ignoreTimeScale) const
{
    return RunAfter(_action, _delay, ignoreTimeScale);
}

void DelayedAction::Start(bool ignoreTimeScale) const
{
    CoroutineHandler::Instance().StartRoutine(StartAsync(ignoreTimeScale));
}

} // namespace game
