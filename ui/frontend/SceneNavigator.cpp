#include "ui/frontend/SceneNavigator.h"

#include "audio/MusicManager.h"
#include "core/CoroutineHandler.h"
#include "core/EngineHost.h"
#include "core/SceneIndex.h"
#include "core/Timeline.h"
#include "core/UiStackManager.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "model/Effect.h"
#include "rules/Cleanup.h"
#include "ui/frontend/MainMenuScene.h"

namespace game
{
namespace
{

engine::Routine ReturnToMainMenu()
{
    // Nothing queued for the run may play after this point.
    Timeline::Instance().ClearQueue();
    MusicManager::Instance().StopIntroMusic(true);
    UiStackManager::DismissAll(UiStackManager::MAIN_UI_CHANNEL);
    // The dungeon's and the run's effects hear it while the run still exists.
    Effect::NotifyOnSceneNavigation();
    Cleanup::Reset(true);

    engine::SceneManager& scenes = EngineHost::Get().Scenes();
    co_await scenes.LoadScene(SceneIndex::TRANSIT, engine::LoadSceneMode::Single);
    co_await scenes.LoadScene(SceneIndex::GAME, engine::LoadSceneMode::Single);
    MainMenuScene::Show();
}

} // namespace

void SceneNavigator::GoToMainMenu()
{
    PersistentCoroutineHandler::Instance().StartRoutine(ReturnToMainMenu());
}

} // namespace game
