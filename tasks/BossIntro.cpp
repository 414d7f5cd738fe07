#include "tasks/BossIntro.h"

#include "audio/MusicManager.h"
#include "audio/Sounds.h"
#include "core/CoroutineHandler.h"
#include "core/DelayedAction.h"
#include "core/Timeline.h"
#include "core/UiStackManager.h"
#include "core/WaitForCoroutineTask.h"
#include "engine/Log.h"
#include "model/Board.h"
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

// The boss still stands on the board of the dungeon it arrived in.
bool IsStillOnItsBoard(const DungeonState* arrivedIn, const Monster& boss)
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    return dungeon != nullptr && dungeon == arrivedIn && dungeon->Board != nullptr &&
           dungeon->Board->IndexOfTile(&boss) >= 0;
}

} // namespace

bool BossIntro::IsBoardCalm()
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    return (dungeon == nullptr || dungeon->Battle == nullptr) &&
           Timeline::Instance().QueuedEventCount<SelectTileOnBoardTask>(Timeline::MAIN_CHANNEL) ==
               0 &&
           UiStackManager::GetDepth(UiStackManager::MAIN_UI_CHANNEL) == 0;
}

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
    const DungeonState* arrivedIn = CurrentRun::Dungeon();
    // The wait ends with the battle and the screens, and also when the dungeon is left or the
    // run is put away (a continue builds a new dungeon): nothing then is left to present.
    co_await engine::WaitUntil([arrivedIn]
                               { return IsBoardCalm() || CurrentRun::Dungeon() != arrivedIn; });
    if (boss == nullptr || DungeonUtil::IsCurrentDungeonCompleted())
    {
        co_return;
    }
    // A boss sent back into the deck, or a dungeon left, before the board calmed down: the
    // boss has already had its one arrival, so it is not presented.
    if (!IsStillOnItsBoard(arrivedIn, *boss))
    {
        engine::Log::Info("BossIntro: " + boss->Id + " left the board before it was presented");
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
