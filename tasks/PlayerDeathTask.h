#pragma once

#include "core/Task.h"
#include "engine/Routine.h"

#include <memory>

namespace game
{

// The hero's death ends the run in defeat: the board is put away, the effects hear it, the
// end-of-run screen follows, and the run's save is deleted. The hero queues it once.
class PlayerDeathTask : public Task
{
public:
    void Play() override;

    static void Execute(std::shared_ptr<Task> task);
    static engine::Routine StartExecute(std::shared_ptr<Task> task);
};

} // namespace game
