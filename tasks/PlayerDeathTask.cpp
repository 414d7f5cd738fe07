#include "tasks/PlayerDeathTask.h"

#include "audio/MusicManager.h"
#include "audio/Sounds.h"
#include "core/CoroutineHandler.h"
#include "core/Timeline.h"
#include "core/UiStackManager.h"
#include "engine/Log.h"
#include "model/AutosaveManager.h"
#include "model/BattleState.h"
#include "model/Belt.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Effect.h"
#include "model/GameState.h"
#include "model/Monster.h"
#include "model/Tile.h"
#include "presenters/RunEndScreens.h"
#include "profile/Analytics.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "rules/DungeonUtil.h"
#include "tasks/DeselectSelectedTile.h"

#include <utility>

namespace game
{
void PlayerDeathTask::Play()
{
    Execute(shared_from_this());
}

void PlayerDeathTask::Execute(std::shared_ptr<Task> task)
{
    CoroutineHandler::Instance().StartRoutine(StartExecute(std::move(task)));
}

engine::Routine PlayerDeathTask::StartExecute(std::shared_ptr<Task> task)
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    Monster* killer =
        dungeon != nullptr && dungeon->Battle != nullptr ? dungeon->Battle->Monster : nullptr;
    if (killer != nullptr)
    {
        Analytics::LogPlayerKilledByEnemy(killer->Id);
    }
    RunEndScreens& screens = RunEndScreens::Get();
    screens.DissolveHeroCard();
    co_await DungeonUtil::PutAwayBoard();
    Effect::NotifyPlayerDeath();
    Timeline& timeline = Timeline::Instance();
    timeline.QueueAction([] { Sounds::PlaySound(Sounds::DEFEAT); });
    timeline.QueueAction(
        [killerTile = killer != nullptr ? killer->shared_from_this() : nullptr]
        {
            UiStackManager::DismissAll(UiStackManager::MAIN_UI_CHANNEL);
            if (GameState* meta = CurrentRun::Meta())
            {
                RunEndScreens::Get().ShowEndOfRun(*meta, false);
            }
            MusicManager::Instance().SetStateDungeonLoss(
                killerTile != nullptr ? killerTile->AsMonster() : nullptr);
        });
    AutosaveManager::Stop();
    if (GameState* meta = CurrentRun::Meta())
    {
        // Nothing may write the dead hero's run again.
        meta->HasEnded = true;
    }
    CurrentRun::DeleteSave();
    if (const auto& save = Storage::Instance().ActiveSave)
    {
        save->Save(false);
    }
    task->NotifyCompletion();
}

} // namespace game
