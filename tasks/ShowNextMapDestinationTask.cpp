#include "tasks/ShowNextMapDestinationTask.h"

#include "core/CoroutineHandler.h"
#include "model/CurrentRun.h"
#include "model/GameState.h"
#include "presenters/CampaignMapScreen.h"

#include <utility>

namespace game
{

void ShowNextMapDestinationTask::Play()
{
    Execute(shared_from_this());
}

void ShowNextMapDestinationTask::Execute(std::shared_ptr<Task> task)
{
    CoroutineHandler::Instance().StartRoutine(StartExecute(std::move(task)));
}

engine::Routine ShowNextMapDestinationTask::StartExecute(std::shared_ptr<Task> task)
{
    CampaignMapScreen& map = CampaignMapScreen::Get();
    const GameState* before = CurrentRun::Meta();
    co_await map.ShowNextDestination(before != nullptr ? before->CurrentMapNodeIndex : -1);
    // The run is read again: it may have been dropped while the map was on show.
    if (GameState* meta = CurrentRun::Meta())
    {
        ++meta->CurrentMapNodeIndex;
    }
    co_await map.HideNextDestination();
    task->NotifyCompletion();
}

} // namespace game
