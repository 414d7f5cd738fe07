#pragma once

#include "core/Task.h"
#include "engine/Routine.h"

#include <memory>

namespace game
{

// Brings the campaign map of the run's hero down from above, standing still with nothing to
// choose, or slides the map on show back up and away. Completes once the map has arrived or
// gone.
class ShowGlobalMapTask : public Task
{
public:
    explicit ShowGlobalMapTask(bool shouldShow) : _shouldShow(shouldShow) {}

    void Play() override;

    // The work of the task; completes the task at its end when one is given. The mini-map runs
    // it directly and waits for it.
    static engine::Routine StartExecute(bool shouldShow, std::shared_ptr<Task> task);

private:
    bool _shouldShow;
};

} // namespace game
