#include "tasks/VelkinShowBoardTask.h"

#include "presenters/NarratorStage.h"

#include <memory>

namespace game
{

void VelkinShowBoardTask::Play()
{
    const std::shared_ptr<Task> keep = shared_from_this();
    NarratorStage::Get().PresentBoard([keep] { keep->NotifyCompletion(); });
}

} // namespace game
