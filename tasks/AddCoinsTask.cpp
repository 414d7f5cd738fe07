#include "tasks/AddCoinsTask.h"

#include "audio/Sounds.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "presenters/TopBarPresenter.h"

#include <optional>

namespace game
{

AddCoinsTask::AddCoinsTask(int amount, DungeonState* dungeonState, bool playSound)
    : _amount(amount), _dungeonState(dungeonState), _playSound(playSound)
{
}

void AddCoinsTask::Play()
{
    Execute(_amount, _dungeonState == CurrentRun::Dungeon() ? _dungeonState : nullptr, _playSound);
    NotifyCompletion();
}

void AddCoinsTask::Execute(int amount, DungeonState* dungeonState, bool playSound)
{
    if (dungeonState != nullptr)
    {
        dungeonState->UpdateGold(amount);
    }
    if (playSound)
    {
        Sounds::PlaySound(Sounds::GAIN_XP);
    }
    TopBarPresenter::Get().SetGoldText(dungeonState != nullptr ? std::optional(dungeonState->Gold)
                                                               : std::nullopt);
}

} // namespace game
