#include "tasks/BossIntro.h"

#include "audio/MusicManager.h"
#include "audio/Sounds.h"
#include "core/CoroutineHandler.h"
#include "core/DelayedAction.h"
#include "core/Timeline.h"
#include "core/UiStackManager.h"
#include "core/WaitForCoroutineTask.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Monster.h"
#include "presenters/BossIntroScreen.h"
#include "presenters/DungeonHud.h"
#include "rules/DungeonUtil.h"
#include "tasks/SelectTileOnBoardTask.h"

#include <utility>

namespace game
{
namespace
{

bool IsBoardCalm()
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    return (dungeon == nullptr || dungeon->Battle == nullptr) &&
           Timeline::Instance().QueuedEventCount<SelectTileOnBoardTask>(Timeline::MAIN_CHANNEL) ==
               0 &&
           UiStackManager::GetDepth(UiStackManager::MAIN_UI_CHANNEL) == 0;
}

} // namespace

std::shared_ptr<Task> BossIntro::AsTask(std::shared_ptr<Monster> boss)
{
    return std::make_shared<WaitForCoroutineTask>(CoroutineHandler::Instance(),
                                                  StartExecute(std::move(boss)));
}

void BossIntro::Execute(std::shared_ptr<Monster> boss)
{
    CoroutineHandler::Instance().StartRoutine(StartExecute(std::move(boss)));
}

engine::Routine BossIntro::StartExecute(std::shared_ptr<Monster> boss)
{
    co_await engine::WaitUntil([] { return IsBoardCalm(); });
    if (boss == nullptr || DungeonUtil::IsCurrentDungeonCompleted())
    {
        co_return;
    }
    DungeonHud::Get().DismissTopBar();
    BossIntroScreen& screen = BossIntroScreen::Get();
    Sounds::PlaySound(Sounds::BOSS_APPEARS);
    co_await screen.FocusOn(*boss);
    Sounds::PlaySound(boss->AppearanceVo);
    MusicManager::Instance().StartBossOverlay();
    DelayedAction([line = boss->VoOnSpawned] { Sounds::PlayVelkinVo(line); }, 0.5f).Start(true);
    screen.Show(*boss, [] { DungeonHud::Get().ShowTopBar(); });
}

} // namespace game
