#include "rules/Cleanup.h"

#include "audio/GameOverWind.h"
#include "audio/LoopingSoundManager.h"
#include "audio/MusicManager.h"
#include "core/Timeline.h"
#include "core/UiStackManager.h"
#include "model/AutosaveManager.h"
#include "model/CurrentRun.h"
#include "presenters/BattleScene.h"
#include "presenters/BoardPresenter.h"
#include "presenters/DungeonHud.h"
#include "rules/ActiveHeroManager.h"
#include "rules/ExhaustedItemManager.h"

namespace game
{

void Cleanup::Reset(bool shouldClearDungeonState)
{
    AutosaveManager::Stop();
    ExhaustedItemManager::Instance().Clear();
    DungeonHud::Get().DismissTopBar();
    DungeonHud::Get().HideGameInfo();
    BoardPresenter::Get().CleanupTiles();
    Timeline::Instance().ClearQueue();
    UiStackManager::DismissAll(UiStackManager::MAIN_UI_CHANNEL);
    UiStackManager::Initialize();
    BattleScene::Close();
    MusicManager& music = MusicManager::Instance();
    music.StopWinMusic();
    music.StopLossMusic();
    music.StopShopMusic(true);
    music.StopCurrentMusic();
    music.StartIntroMusic();
    GameOverWind::Stop();
    // TODO: the dungeon highlight manager is released once the highlights exist.
    LoopingSoundManager::Release();
    if (shouldClearDungeonState)
    {
        CurrentRun::ClearDungeonState();
    }
    ActiveHeroManager::Instance().ActiveUnit = nullptr;
    // TODO: the camera's size and the interface's reference resolution go back to the standard
    // ones once the dungeon scene sets them.
}

} // namespace game
