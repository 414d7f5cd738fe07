#pragma once

#include "core/Task.h"
#include "engine/Routine.h"

#include <memory>

namespace game
{

// The travel between two dungeons of any run that does not walk the journey map (a campaign):
// the campaign map shows the hero's token stepping to the next location, and the run's map
// position moves on by one. The next dungeon's start chain is queued behind it.
class ShowNextMapDestinationTask : public Task
{
public:
    void Play() override;

    static void Execute(std::shared_ptr<Task> task);
    static engine::Routine StartExecute(std::shared_ptr<Task> task);
};

} // namespace game
