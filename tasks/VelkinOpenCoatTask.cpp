#include "tasks/VelkinOpenCoatTask.h"

#include "presenters/NarratorStage.h"

#include <memory>

namespace game
{

void VelkinOpenCoatTask::Play()
{
    const std::shared_ptr<Task> keep = shared_from_this();
    NarratorStage::Get().OpenCoatOnHeroSelection(_customMods, [keep] { keep->NotifyCompletion(); });
}

} // namespace game
