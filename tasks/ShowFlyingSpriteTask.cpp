#include "tasks/ShowFlyingSpriteTask.h"

#include "presenters/FlightPresenter.h"

#include <memory>
#include <utility>

namespace game
{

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
    Execute(_bundle, _spritePath, _source, _destination, _delay, _action, this);
}

void ShowFlyingSpriteTask::Execute(const std::string& bundle, const std::string& spritePath,
                                   const engine::SceneObject* source,
                                   const engine::SceneObject* destination, float delay,
                                   const std::function<void()>& action, Task* task)
{
    std::shared_ptr<Task> keep = task != nullptr ? task->shared_from_this() : nullptr;
    FlightPresenter::Get().FlySprite(bundle, spritePath, source, destination, delay,
                                     [action, keep]
                                     {
                                         if (action)
                                         {
                                             action();
                                         }
                                         if (keep != nullptr)
                                         {
                                             keep->NotifyCompletion();
                                         }
                                     });
}

} // namespace game
