#pragma once

#include "core/Task.h"
#include "engine/Math.h"
#include "engine/Routine.h"

#include <functional>
#include <memory>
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

    // Starts the object form of the flight on the shared host; task none completes nothing.
    static void Execute(const std::string& bundle, const std::string& spritePath,
                        const engine::SceneObject* source, const engine::SceneObject* destination,
                        float delay, const std::function<void()>& action,
                        const std::shared_ptr<Task>& task);

    // The destination object's place is read once, as the flight starts, and the sprite flies
    // to that point however the object moves afterwards. A missing destination is the
    // source's own place.
    static engine::Routine StartExecute(std::string bundle, std::string spritePath,
                                        const engine::SceneObject* source,
                                        const engine::SceneObject* destination, float delay,
                                        std::function<void()> action, std::shared_ptr<Task> task);
    // To a fixed point of the world: after its arrival the action runs, then the task
    // completes.
    static engine::Routine StartExecute(std::string bundle, std::string spritePath,
                                        const engine::SceneObject* source, engine::Vec3 destination,
                                        float delay, std::function<void()> action,
                                        std::shared_ptr<Task> task);

private:
    std::string _bundle;
    std::string _spritePath;
    const engine::SceneObject* _source;
    const engine::SceneObject* _destination;
    float _delay;
    std::function<void()> _action;
};

} // namespace game
