#include "tasks/ShowFlyingSpriteTask.h"

#include "core/EngineHost.h"
#include "presenters/FlightPresenter.h"
#include "tasks/TaskRoutines.h"

#include <utility>

namespace game
{
namespace
{

// Starts the flight; the arrival, while the flight still holds it, says whether it has come.
std::weak_ptr<bool> Fly(const std::string& bundle, const std::string& spritePath,
                        const engine::SceneObject* source, engine::Vec3 destination, float delay,
                        std::function<void()> action, std::shared_ptr<Task> task)
{
    auto arrival = std::make_shared<bool>(false);
    std::weak_ptr<bool> pending = arrival;
    FlightPresenter::Get().FlySprite(bundle, spritePath, source, destination, delay,
                                     [arrival, action = std::move(action), task = std::move(task)]
                                     {
                                         if (*arrival)
                                         {
                                             return;
                                         }
                                         *arrival = true;
                                         if (action)
                                         {
                                             action();
                                         }
                                         TaskRoutines::Complete(task);
                                     });
    return pending;
}

// Where a flight to the object aims, read once; a missing destination is the source's place.
engine::Vec3 AimOf(const engine::SceneObject* source, const engine::SceneObject* destination)
{
    const engine::SceneObject* aim = destination != nullptr ? destination : source;
    return aim != nullptr ? FlightPresenter::Get().WorldPointOf(*aim) : engine::Vec3{};
}

} // namespace

ShowFlyingSpriteTask::ShowFlyingSpriteTask(std::string bundle, std::string spritePath,
                                           const engine::SceneObject* source,
                                           const engine::SceneObject* destination, float delay,
                                           std::function<void()> action)
    : _bundle(std::move(bundle)), _spritePath(std::move(spritePath)), _source(source),
      _destination(destination), _delay(delay), _action(std::move(action))
{
}

void ShowFlyingSpriteTask::Play()
{
    Execute(_bundle, _spritePath, _source, _destination, _delay, _action, shared_from_this());
}

void ShowFlyingSpriteTask::Execute(const std::string& bundle, const std::string& spritePath,
                                   const engine::SceneObject* source,
                                   const engine::SceneObject* destination, float delay,
                                   const std::function<void()>& action,
                                   const std::shared_ptr<Task>& task)
{
    // The routine only waits for the arrival, which does the work itself: with no engine to
    // host it (logic checks run without one) the flight starts on its own.
    if (!EngineHost::IsInstalled())
    {
        Fly(bundle, spritePath, source, AimOf(source, destination), delay, action, task);
        return;
    }
    TaskRoutines::StartOnSharedHost(
        StartExecute(bundle, spritePath, source, destination, delay, action, task));
}

engine::Routine ShowFlyingSpriteTask::StartExecute(std::string bundle, std::string spritePath,
                                                   const engine::SceneObject* source,
                                                   const engine::SceneObject* destination,
                                                   float delay, std::function<void()> action,
                                                   std::shared_ptr<Task> task)
{
    const engine::Vec3 point = AimOf(source, destination);
    co_await StartExecute(std::move(bundle), std::move(spritePath), source, point, delay,
                          std::move(action), std::move(task));
}

engine::Routine ShowFlyingSpriteTask::StartExecute(std::string bundle, std::string spritePath,
                                                   const engine::SceneObject* source,
                                                   engine::Vec3 destination, float delay,
                                                   std::function<void()> action,
                                                   std::shared_ptr<Task> task)
{
    // The arrival runs the action and completes the task at the moment the sprite is there;
    // the routine lasts as long as the flight, and ends as well when the flight is dropped
    // unfinished (its scene went), which lets go of its arrival without calling it.
    const std::weak_ptr<bool> pending =
        Fly(bundle, spritePath, source, destination, delay, std::move(action), std::move(task));
    // The condition only refers to the routine's own variable: it keeps nothing alive itself.
    co_await engine::WaitUntil(
        [&pending]
        {
            const std::shared_ptr<bool> flight = pending.lock();
            return flight == nullptr || *flight;
        });
}

} // namespace game
