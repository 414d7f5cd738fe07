#include "app/GameStartup.h"

#include "app/BuildManifestResource.h"
#include "audio/BootAudio.h"
#include "content/CardPools.h"
#include "content/ContentCatalogue.h"
#include "core/CoroutineHandler.h"
#include "core/EngineHost.h"
#include "core/KeyboardManager.h"
#include "core/SceneIndex.h"
#include "core/TimerObject.h"
#include "core/ViewLocator.h"
#include "core/assets/AssetManager.h"
#include "core/assets/Assets.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Preferences.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/net/HttpClient.h"
#include "engine/text/TextGraphic.h"
#include "model/AutosaveManager.h"
#include "model/CurrentRun.h"
#include "model/RunSave.h"
#include "narration/narrator/NarratorView.h"
#include "narration/tutorial/Tutorials.h"
#include "profile/BuildInfo.h"
#include "profile/CloudManager.h"
#include "profile/CloudMirroringClient.h"
#include "profile/CurrentPlatform.h"
#include "profile/DailyChallengeApiClient.h"
#include "profile/FileCloudProvider.h"
#include "profile/OnlineServices.h"
#include "profile/RunHistory.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "profile/WebLinks.h"
#include "text/FontResources.h"
#include "text/L10NFontSwapper.h"
#include "ui/GameWiring.h"
#include "ui/art/GameAssetCatalog.h"
#include "ui/art/InlineSpriteSheet.h"
#include "ui/between/BetweenScreens.h"
#include "ui/chrome/ChromePresenters.h"
#include "ui/chrome/GameScene.h"
#include "ui/debug/DebugTools.h"
#include "ui/dungeon/DungeonViews.h"
#include "ui/encyclopedia/EncyclopediaScreens.h"
#include "ui/frontend/FrontendScreens.h"
#include "ui/frontend/IntroScene.h"
#include "ui/frontend/LoadingScreen.h"
#include "ui/frontend/MainMenuScene.h"
#include "ui/heroes/HeroScreens.h"
#include "ui/hud/HudPresenters.h"
#include "ui/hud/UiSpaceTopBar.h"
#include "ui/map/MapScreens.h"
#include "ui/meta/Credits.h"
#include "ui/meta/PageDialog.h"
#include "ui/modes/ModeScreens.h"
#include "ui/online/OnlineScreens.h"
#include "ui/online/SocialOverlay.h"
#include "ui/rigs/FigureRigs.h"
#include "ui/screens/DungeonScreens.h"
#include "ui/shop/ShopScreens.h"
#include "ui/views/DungeonViewPresenters.h"

#include <filesystem>
#include <string>
#include <vector>

namespace game
{
namespace
{

// The device preference naming the cloud store's folder.
constexpr const char* PREF_CLOUD_FOLDER = "CloudFolder";

// The web client of the online services; destroyed at exit, which cancels its transfers.
std::unique_ptr<engine::HttpClient> _http;

void BuildGameScene(engine::SceneManager& scenes, engine::Scene&)
{
    // The directory object (reused views live under it and scene-bound routines run on it) with
    // the camera, the layers and the canvas it names; the board and belt on its box.
    ViewLocator& directory = GameScene::Build(scenes);
    DungeonViews::Build(directory);
    NarratorView::Build(directory);
    // The take bar joins the board's selection once the board is there.
    DungeonScreens::Build();
    OnlineScreens::Build(scenes, directory);
    DebugTools::Build(directory);
    GameScene::BuildFlashCover(scenes, directory);
}

engine::Routine Boot(engine::SceneManager& scenes, engine::Preferences* preferences)
{
    // The packs are read one after another: "coreui" first, then the content packs, the
    // loading bar filling as they come. A pack that cannot be read is logged and the game goes
    // on without it.
    const auto keys = Assets::PackKeys();
    std::size_t loaded = 0;
    for (const char* key : keys)
    {
        co_await AssetManager::Instance().Load(key, key);
        LoadingScreen::Sync(++loaded, keys.size());
    }
    // Before any draw: shops, rewards and drafts all read the pools.
    CardPools::Load();
    if (preferences != nullptr && !preferences->HasKey(UiSpaceTopBar::PREF_TOP_MARGIN))
    {
        preferences->SetFloat(UiSpaceTopBar::PREF_TOP_MARGIN, 0.0f);
    }
    // Until now there was nothing for the cancel key to close.
    KeyboardManager::Instance().IsCancelEnabled = true;
    CurrentPlatform::OnInitialLoadComplete();
    // The game scene comes up under the loading screen, which fades out over its intro.
    const engine::SceneOperation game =
        scenes.LoadScene(SceneIndex::GAME, engine::LoadSceneMode::Additive);
    co_await game;
    if (engine::Scene* scene = game.LoadedScene())
    {
        scenes.SetActiveScene(*scene);
    }
    co_await engine::NextFrame{};
    TimerObject::Instance().Pause();
    LoadingScreen::PreloadAssets();
    // The overlay was built before the texts of the language in force were read.
    SocialOverlay::Rebind();
    SocialOverlay::Sync();
    // The intro ends in the main menu; without its template the menu opens at once.
    if (IntroScene* intro = IntroScene::Create())
    {
        intro->Show();
    }
    else
    {
        MainMenuScene::Show();
    }
    FrontendScreens::ApplyRunInBackground();
    engine::Log::Info("Ninecell started");
    co_await LoadingScreen::FadeOut();
    co_await engine::NextFrame{};
    co_await scenes.UnloadScene(SceneIndex::BOOT);
}

// Writes killed half-way (a crash, a power cut) leave their temporary files beside the files
// written; the profile store clears its own folders when it loads, these are the others. The
// cloud folder matters most: a sync tool would copy them to every other machine.
void RemoveStaleTempFiles(const StartupFolders& folders, const std::string& cloudFolder)
{
    std::vector<std::string> places = {cloudFolder};
    if (folders.preferences != nullptr)
    {
        places.push_back(
            std::filesystem::path(folders.preferences->FilePath()).parent_path().string());
    }
    for (const std::string& folder : places)
    {
        if (const int removed = engine::Files::RemoveStaleTempFiles(folder); removed > 0)
        {
            engine::Log::Info("Removed " + std::to_string(removed) +
                              " temporary files of interrupted writes in " + folder);
        }
    }
}

// Starts the cloud store and compares it with the profile. Saves made before this (the
// profile's upgrade, a restore from a backup) reached the local files only; unless the
// comparison put a choice to the player, they are copied into the store now.
void StartCloud(const StartupFolders& folders)
{
    Storage& storage = Storage::Instance();
    CloudManager::SetMirroring(storage.ActiveSave != nullptr &&
                               storage.ActiveSave->shouldUseCloudSave);
    CloudManager::Init(folders.deviceName, engine::Platform::DeviceModel());
    if (CloudManager::IsMirroring() && !CloudManager::IsDecisionRaised())
    {
        CloudMirroringClient::MirrorUnmirrored();
    }
    else
    {
        // The player's choice writes whichever copy wins.
        CurrentPlatform::Flush();
        CloudMirroringClient::TakeUnmirrored();
    }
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
    // The run holder installs the run's generator and the tutorial lookups when it is made, so
    // it must exist before the first task is queued.
    CurrentRun::Instance();

    // The profile, the sound banks, the texts and the fonts are needed by everything after this
    // point; the packs follow in the boot routine.
    // Before the first save is stamped with the build.
    std::string manifestError;
    BuildInfo::SetManifest(BuildInfo::ParseManifest(BuildManifestResource(), &manifestError));
    if (!BuildInfo::Manifest())
    {
        engine::Log::Warning("The build manifest cannot be read (" + manifestError +
                             "); the build shows placeholders");
    }
    _http = std::make_unique<engine::HttpClient>(engine.GetMainThreadQueue());
    OnlineServices::Install(_http.get());
    if (folders.preferences != nullptr)
    {
        DailyChallengeApiClient::Instance().BaseUrlOverride =
            folders.preferences->GetString(OnlineServices::PREF_BASE_URL_OVERRIDE);
        WebLinks::Install(WebLinks::FromPreferences(*folders.preferences));
        UiSpaceTopBar::SetTopMargin(
            folders.preferences->GetFloat(UiSpaceTopBar::PREF_TOP_MARGIN, 0.0f));
    }
    // The cloud store: a folder of the device's preferences (one a sync tool shares), else
    // "cloud" in the data folder.
    std::string cloudFolder = folders.preferences != nullptr
                                  ? folders.preferences->GetString(PREF_CLOUD_FOLDER)
                                  : std::string();
    if (cloudFolder.empty())
    {
        cloudFolder = engine::Files::Combine(folders.userData, "cloud");
    }
    RemoveStaleTempFiles(folders, cloudFolder);
    // The desktop client mirrors the save files into the cloud folder while cloud sync is on.
    PlatformSettings platform{folders.userData, {}, {}};
    platform.preferredClient = [](const std::string& dataPath)
    { return std::make_unique<CloudMirroringClient>(dataPath); };
    CurrentPlatform::Install(std::move(platform));
    CurrentPlatform::Init();
    Storage& storage = Storage::Instance();
    storage.Load();
    if (!storage.Saves.empty())
    {
        storage.ActiveSave = storage.Saves.front();
    }
    // A profile an older version wrote is brought up to date (and written) before anything
    // reads its settings; the language step among them picks the texts loaded below.
    if (storage.ActiveSave != nullptr)
    {
        SaveData::Upgrade(*storage.ActiveSave);
    }
    RunManager::Load();
    CloudManager::InstallProvider(std::make_unique<FileCloudProvider>(std::move(cloudFolder)));
    // The bank choice reads the language before the loader moves NextLanguage into place.
    BootAudio::LoadBanks(storage.ActiveSave.get(), CurrentPlatform::GetSystemLanguage());
    BootAudio::Install();
    const std::string language =
        LoadingScreen::ApplyLocalization(storage.ActiveSave.get(), folders.gameData);
    FontResources::Install(engine.GetFonts(), language);
    // Every label takes its language's font as it starts.
    L10NFontSwapper::Reset();
    L10NFontSwapper::SwapOnEveryLabel();
    FigureRigs::Install(folders.gameData);
    AssetManager::InstallCatalogFiller(&GameAssetCatalog::Register);
    AssetManager::Instance().SetDataFolder(folders.gameData);
    InlineSpriteSheet::Install(engine.GetFonts());
    // The settings, reached by Escape, and the menu's device preferences.
    FrontendScreens::Install(folders.preferences, folders.platform);
    // The dungeon's screens draw what the tasks present from here on.
    ChromePresenters::Install();
    DungeonViewPresenters::Install();
    HudPresenters::Install();
    DungeonScreens::Install();
    BetweenScreens::Install();
    ShopScreens::Install();
    OnlineScreens::Install();
    NarratorView::Install();
    TutorialInstaller::Install();
    HeroScreens::Install();
    // After the hero screens, whose run's end and menu routes they add to.
    PageDialogs::Install();
    Credits::InstallRoute();
    MapScreens::Install();
    // After the hero screens, whose menu routes it adds the book to.
    EncyclopediaScreens::Install();
    ModeScreens::Install();
    // Compared with the profile once, now that it is loaded and the online screens hold a
    // decision for the menu.
    StartCloud(folders);
    engine::Log::Info("Language: " + language);

    engine::SceneManager& scenes = engine.Scenes();
    scenes.RegisterScene(SceneIndex::BOOT, "boot",
                         [](engine::SceneManager& boot, engine::Scene&)
                         { LoadingScreen::BuildBootScene(boot); });
    scenes.RegisterScene(SceneIndex::GAME, "game", &BuildGameScene);
    scenes.RegisterScene(SceneIndex::TRANSIT, "transit",
                         [](engine::SceneManager&, engine::Scene&) {});
    scenes.LoadScene(SceneIndex::BOOT, engine::LoadSceneMode::Single);
    PersistentCoroutineHandler::Instance().StartRoutine(Boot(scenes, folders.preferences));
}

void GameStartup::Shutdown()
{
    // The run's saves go first: one still waiting for its snapshot is cancelled, one handed
    // over is waited for; the platform's file writer then performs every write still queued
    // before it stops.
    AutosaveManager::Stop();
    RunSave::StopBackgroundSaves();
    CurrentPlatform::Shutdown();
    CloudManager::SetMirroring(false);
    CloudManager::Cleanup();
    OnlineServices::Install(nullptr);
    _http.reset();
    EngineHost::Install(nullptr);
    engine::TextGraphic::SetStartHook({});
}

} // namespace game
