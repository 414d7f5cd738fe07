#include "app/GameStartup.h"

#include "audio/BootAudio.h"
#include "content/CardPools.h"
#include "content/ContentCatalogue.h"
#include "core/CoroutineHandler.h"
#include "core/EngineHost.h"
#include "core/KeyboardManager.h"
#include "core/SceneIndex.h"
#include "core/assets/AssetManager.h"
#include "core/assets/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "model/AutosaveManager.h"
#include "model/CurrentRun.h"
#include "model/RunSave.h"
#include "profile/CurrentPlatform.h"
#include "profile/Storage.h"
#include "text/FontResources.h"
#include "ui/GameWiring.h"
#include "ui/art/GameAssetCatalog.h"
#include "ui/art/InlineSpriteSheet.h"
#include "ui/chrome/ChromePresenters.h"
#include "ui/chrome/GameScene.h"
#include "ui/frontend/LoadingScreen.h"
#include "ui/frontend/MainMenuScene.h"
#include "ui/rigs/FigureRigs.h"
#include "ui/screens/DungeonScreens.h"

namespace game
{
namespace
{

void BuildGameScene(engine::SceneManager& scenes, engine::Scene&)
{
    // The directory object (reused views live under it and scene-bound routines run on it) with
    // the camera, the layers and the canvas it names.
    GameScene::Build(scenes);
}

engine::Routine Boot(engine::SceneManager& scenes)
{
    // The packs are read one after another: "coreui" first, then the content packs. A pack
    // that cannot be read is logged and the game goes on without it.
    for (const char* key : Assets::PackKeys())
    {
        co_await AssetManager::Instance().Load(key, key);
    }
    // Before any draw: shops, rewards and drafts all read the pools.
    CardPools::Load();
    // TODO: the loading screen and the intro come with the front-end screens; for now the game
    // scene opens straight on the main menu.
    co_await scenes.LoadScene(SceneIndex::GAME, engine::LoadSceneMode::Single);
    MainMenuScene::Show();
    engine::Log::Info("Ninecell started");
}

} // namespace

void GameStartup::Start(engine::Engine& engine, const StartupFolders& folders)
{
    // Before anything asks the seams that the higher folders fill.
    GameWiring::Install();
    EngineHost::Install(&engine);
    // The logic reaches tiles, heroes and dungeons only through the installed catalogue.
    ContentCatalogue::Install();
    KeyboardManager::Instance().AttachKeyboard(&engine.GetKeyboard());
    KeyboardManager::Instance().IsCancelEnabled = true;
    // The run holder installs the run's generator and the tutorial lookups when it is made, so
    // it must exist before the first task is queued.
    CurrentRun::Instance();

    // The profile, the sound banks, the texts and the fonts are needed by everything after this
    // point; the packs follow in the boot routine.
    CurrentPlatform::Install(PlatformSettings{folders.userData, {}, {}});
    CurrentPlatform::Init();
    Storage& storage = Storage::Instance();
    storage.Load();
    if (!storage.Saves.empty())
    {
        storage.ActiveSave = storage.Saves.front();
    }
    // The bank choice reads the language before the loader moves NextLanguage into place.
    BootAudio::LoadBanks(storage.ActiveSave.get(), CurrentPlatform::GetSystemLanguage());
    BootAudio::Install();
    const std::string language =
        LoadingScreen::ApplyLocalization(storage.ActiveSave.get(), folders.gameData);
    FontResources::Install(engine.GetFonts(), language);
    FigureRigs::Install(folders.gameData);
    AssetManager::InstallCatalogFiller(&GameAssetCatalog::Register);
    AssetManager::Instance().SetDataFolder(folders.gameData);
    InlineSpriteSheet::Install(engine.GetFonts());
    // The dungeon's screens draw what the tasks present from here on.
    ChromePresenters::Install();
    DungeonScreens::Install();
    engine::Log::Info("Language: " + language);

    engine::SceneManager& scenes = engine.Scenes();
    scenes.RegisterScene(SceneIndex::BOOT, "boot", [](engine::SceneManager&, engine::Scene&) {});
    scenes.RegisterScene(SceneIndex::GAME, "game", &BuildGameScene);
    scenes.RegisterScene(SceneIndex::TRANSIT, "transit",
                         [](engine::SceneManager&, engine::Scene&) {});
    scenes.LoadScene(SceneIndex::BOOT, engine::LoadSceneMode::Single);
    PersistentCoroutineHandler::Instance().StartRoutine(Boot(scenes));
}

void GameStartup::Shutdown()
{
    // The run's saves go first: one still waiting for its snapshot is cancelled, one handed
    // over is waited for; the platform's file writer then performs every write still queued
    // before it stops.
    AutosaveManager::Stop();
    RunSave::StopBackgroundSaves();
    CurrentPlatform::Shutdown();
    EngineHost::Install(nullptr);
}

} // namespace game
