#include "tasks/PayCoinsTask.h"

#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "presenters/TopBarPresenter.h"

#include <optional>

namespace game
{

PayCoinsTask::PayCoinsTask(DungeonState* dungeonState, int goldAmount)
    : _dungeonState(dungeonState), _goldAmount(goldAmount)
{
}

void PayCoinsTask::Play()
{
    Execute(_dungeonState == CurrentRun::Dungeon() ? _dungeonState : nullptr, _goldAmount);
    NotifyCompletion();
}

void PayCoinsTask::Execute(DungeonState* dungeonState, int goldAmount)
{
    if (dungeonState != nullptr)
    {
        dungeonState->UpdateGold(-goldAmount);
    }
    TopBarPresenter::Get().SetGoldText(dungeonState != nullptr ? std::optional(dungeonState->Gold)
                                                               : std::nullopt);
}

void PayCoinsTask::Execute(int goldAmount)
{
    Execute(CurrentRun::Dungeon(), goldAmount);
}

} // namespace game
