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
            NarratorStage::Get().OpenCoatOnHeroSelection(customMods);
            self.NotifyCompletion();
        });
    timeline.QueueAction(openCoat);
}

} // namespace game
