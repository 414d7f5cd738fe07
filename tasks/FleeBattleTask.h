#pragma once

#include "core/Task.h"
#include "engine/Routine.h"

#include <memory>

namespace game
{

// The hero leaves the battle: the monster may strike once more, the hero card goes, any worn
// block-giving ability is used up, and the monster is deselected, which ends the battle. The
// flee button queues it; effects that let the hero escape run it without a blow or a task.
class FleeBattleTask : public Task
{
public:
    FleeBattleTask() = default;
    explicit FleeBattleTask(bool canEnemyAttack) : _canEnemyAttack(canEnemyAttack) {}

    void Play() override;

    // Runs on the shared routine host; the task, when given, completes at the end.
    static void Execute(bool canEnemyAttack, std::shared_ptr<Task> task);
    static engine::Routine StartExecute(bool canEnemyAttack, std::shared_ptr<Task> task);

private:
    bool _canEnemyAttack = true;
};

} // namespace game
