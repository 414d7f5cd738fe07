#pragma once

#include "core/Task.h"
#include "engine/Routine.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine
{
class SceneObject;
}

namespace game
{

class Tile;

// Cards fly one after another from a start object to a destination; each card's action runs as
// the next one may leave, and the task completes after the last. Where each tile goes in the
// model is up to the action.
class AnimateCardsFlyingFromAtoBTask final : public Task
{
public:
    using FinishAction = std::function<void(const std::shared_ptr<Tile>&)>;

    // quantity is capped by the number of tiles given.
    AnimateCardsFlyingFromAtoBTask(std::vector<std::shared_ptr<Tile>> tiles,
                                   const engine::SceneObject* startObject,
                                   const engine::SceneObject* destinationObject, int quantity,
                                   FinishAction finishAction);

    void Play() override;

    static void Execute(const std::vector<std::shared_ptr<Tile>>& tiles,
                        const engine::SceneObject* startObject,
                        const engine::SceneObject* destinationObject, int quantity,
                        const FinishAction& finishAction, Task* task);
    // The cards one after another; task (when given) completes after the last card's wait.
    static engine::Routine StartExecute(std::vector<std::shared_ptr<Tile>> tiles,
                                        const engine::SceneObject* startObject,
                                        const engine::SceneObject* destinationObject, int quantity,
                                        FinishAction finishAction, std::shared_ptr<Task> task);

private:
    std::vector<std::shared_ptr<Tile>> _tiles;
    const engine::SceneObject* _startObject;
    const engine::SceneObject* _destinationObject;
    int _quantity;
    FinishAction _finishAction;
};

} // namespace game
