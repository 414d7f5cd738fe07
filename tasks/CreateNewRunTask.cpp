#include "tasks/CreateNewRunTask.h"

#include "audio/MusicManager.h"
#include "core/TimerObject.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/GameState.h"
#include "rules/Numbers.h"

#include <memory>

namespace game
{

void CreateNewRunTask::Play()
{
    Execute();
    NotifyCompletion();
}

void CreateNewRunTask::Execute()
{
    CurrentRun::Init(std::make_unique<DungeonState>(), std::make_unique<GameState>());
    GameState* meta = CurrentRun::Meta();
    meta->CurrentMapNodeIndex = -1;
    TimerObject::Instance().CreateTimer(0).Pause();
    meta->ElapsedTicks = 0;
    MusicManager::Instance().DungeonMusicController.ShuffleTracks();
    meta->PackCost = Numbers::Gems::GEM_PACK_COST;
}

} // namespace game
