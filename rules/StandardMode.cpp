#include "rules/StandardMode.h"

#include "core/Timeline.h"
#include "tasks/CreateNewRunTask.h"
#include "tasks/VelkinOpenCoatTask.h"

#include <memory>

namespace game
{

void StandardMode::Begin(const DailyChallenge* customMods)
{
    Timeline& timeline = Timeline::Instance();
    timeline.QueueAction(std::make_shared<CreateNewRunTask>());
    // The tasks behind this one wait until the coat is open and the camera has arrived.
    auto openCoat = std::make_shared<VelkinOpenCoatTask>(customMods);
    timeline.QueueAction(openCoat);
}

} // namespace game
