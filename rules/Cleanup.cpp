#include "rules/Cleanup.h"

#include "audio/GameOverWind.h"
#include "audio/LoopingSoundManager.h"
#include "audio/MusicManager.h"
#include "core/CameraUtil.h"
#include "core/MiscUtil.h"
#include "core/Timeline.h"
#include "core/UiStackManager.h"
#include "core/ViewLocator.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "model/AutosaveManager.h"
#include "model/CurrentRun.h"
#include "presenters/BattleScene.h"
#include "presenters/BoardPresenter.h"
#include "presenters/DungeonHud.h"
#include "presenters/SelectionPresenter.h"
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
    SelectionPresenter::Get().ReleaseHighlights();
    LoopingSoundManager::Release();
    if (shouldClearDungeonState)
    {
        CurrentRun::ClearDungeonState();
    }
    ActiveHeroManager::Instance().ActiveUnit = nullptr;
    // A run's screens may have zoomed the camera or changed the interface's scale; the menu
    // and the next run start from the standard ones.
    if (engine::Camera* camera = CameraUtil::MainCamera())
    {
        camera->SetOrthographicSize(MiscUtil::CameraOrthoSize());
    }
    if (const ViewLocator* directory = ViewLocator::Instance())
    {
        if (engine::Canvas* canvas = directory->UiSpaceCanvas.Get())
        {
            canvas->SetReferenceResolution(
                {MiscUtil::UI_REFERENCE_WIDTH, MiscUtil::UiReferenceHeight()});
        }
    }
}

} // namespace game
