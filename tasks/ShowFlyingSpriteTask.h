#pragma once

#include "core/Task.h"

#include <functional>
#include <string>

namespace engine
{
class SceneObject;
}

namespace game
{

// One small picture (a coin, a health icon) flies from a scene object to another and then runs
// its action; the task completes on arrival. It changes no game state itself.
class ShowFlyingSpriteTask final : public Task
{
public:
    ShowFlyingSpriteTask(std::string bundle, std::string spritePath,
                         const engine::SceneObject* source, const engine::SceneObject* destination,
                         float delay, std::function<void()> action);

    void Play() override;

    // task none completes nothing.
    static void Execute(const std::string& bundle, const std::string& spritePath,
                        const engine::SceneObject* source, const engine::SceneObject* destination,
                        float delay, const std::function<void()>& action, Task* task);

private:
    std::string _bundle;
    std::string _spritePath;
    const engine::SceneObject* _source;
    const engine::SceneObject* _destination;
    float _delay;
    std::function<void()> _action;
};

} // namespace game
