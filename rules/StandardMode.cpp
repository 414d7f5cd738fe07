#include "rules/StandardMode.h"

#include "core/Timeline.h"
#include "presenters/NarratorStage.h"
#include "tasks/CreateNewRunTask.h"

#include <memory>

namespace game
{

void StandardMode::Begin(const DailyChallenge* customMods)
{
    Timeline& timeline = Timeline::Instance();
    timeline.QueueAction(std::make_shared<CreateNewRunTask>());
    auto openCoat = std::make_shared<Task>();
    openCoat->SetAction(
        [customMods](Task& self)
        {
            // The tasks behind this one wait until the coat is open and the camera has arrived.
            const std::shared_ptr<Task> keep = self.shared_from_this();
            NarratorStage::Get().OpenCoatOnHeroSelection(customMods,
                                                         [keep] { keep->NotifyCompletion(); });
        });
    timeline.QueueAction(openCoat);
}

} // namespace game
