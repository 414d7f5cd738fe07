#include "tests/frontend/FrontendFixture.h"

#include "audio/AudioHost.h"
#include "audio/GameBanks.h"
#include "core/DebounceHelper.h"
#include "core/KeyboardManager.h"
#include "core/ViewLocator.h"
#include "core/assets/AssetManager.h"
#include "core/assets/Assets.h"
#include "effects/sound/FastAnimationsAmbienceControl.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "model/CurrentRun.h"
#include "presenters/ToastPresenter.h"
#include "presenters/headless/HeadlessToastPresenter.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "tests/support/HeadlessPresenters.h"
#include "tests/support/RunFixture.h"
#include "tests/support/SourcePacks.h"
#include "text/Languages.h"
#include "text/Localizer.h"
#include "ui/art/GameAssetCatalog.h"
#include "ui/chrome/GameScene.h"
#include "ui/frontend/FrontendScreens.h"

#include <gtest/gtest.h>

namespace game::testing
{
namespace
{

std::vector<std::string>& ToastLog()
{
    static std::vector<std::string> toasts;
    return toasts;
}

class RecordingToasts final : public HeadlessToastPresenter
{
public:
    void ShowError(const std::string& message, double) override { ToastLog().push_back(message); }
};

// The packs, read once for the whole program.
void LoadPacks(engine::Engine& engine)
{
    static bool isLoaded = false;
    if (isLoaded)
    {
        return;
    }
    LoadSourcePacks(engine, {Assets::ASSET_BUNDLE_CORE_UI,
                             std::string(Assets::DungeonTemplatesLoader.BUNDLE_KEY()),
                             std::string(Assets::PreDungeonAssetsLoader.BUNDLE_KEY())});
    isLoaded = true;
}

} // namespace

void FrontendFixture::SetUp()
{
    EngineFixture::SetUp();
    ResetProcessState();
    InstallHeadlessPresenters();
    ToastLog().clear();
    DebounceHelper::Instance().SetClock(_clock);
    DebounceHelper::Instance().Forget();
    KeyboardManager::Instance().AttachKeyboard(&GetEngine().GetKeyboard());
    KeyboardManager::Instance().IsCancelEnabled = true;
    ToastPresenter::Slot::Install(std::make_unique<RecordingToasts>());
    _audio = std::make_unique<engine::AudioSystem>(engine::AudioSystem::Options{48000, 3});
    GameBanks::AddSources(*_audio);
    _audio->LoadBank(GameBanks::MASTER_BANK, false);
    AudioHost::Install(_audio.get());
    InstallFastAnimationsAmbience();
    _preferences = std::make_unique<engine::Preferences>(data.Path().string());
    FrontendScreens::Install(_preferences.get(), nullptr);
    Storage::Instance().Saves.clear();
    Storage::Instance().ActiveSave = std::shared_ptr<SaveData>(SaveData::CreateNewSave());
    Storage::Instance().Saves.push_back(Storage::Instance().ActiveSave);
    UseLanguage(Languages::English().Id);
    LoadPacks(GetEngine());
    directory = &GameScene::Build(GetEngine().Scenes());
}

void FrontendFixture::TearDown()
{
    UseLanguage(Languages::English().Id);
    Storage::Instance().ActiveSave.reset();
    Storage::Instance().Saves.clear();
    FrontendScreens::Install(nullptr, nullptr);
    KeyboardManager::Instance().AttachKeyboard(nullptr);
    DebounceHelper::Instance().SetClock(engine::MonotonicClock::System());
    AudioHost::Install(nullptr);
    InstallHeadlessPresenters();
    ResetProcessState();
    EngineFixture::TearDown();
    _audio.reset();
}

void FrontendFixture::Tap(engine::KeyCode key)
{
    engine::Keyboard& keyboard = GetEngine().GetKeyboard();
    keyboard.BeginFrame();
    keyboard.Press(key);
    keyboard.Release(key);
    Step();
    keyboard.BeginFrame();
    Pause();
}

void FrontendFixture::Pause()
{
    _clock.Advance(std::chrono::seconds(2));
}

SaveData& FrontendFixture::Profile()
{
    return *Storage::Instance().ActiveSave;
}

void FrontendFixture::UseLanguage(const std::string& id)
{
    const Languages::Language* language = Languages::LanguageById(id);
    ASSERT_NE(language, nullptr) << id;
    engine::Log::SetConsoleEnabled(false);
    Localizer::ApplyLocalization(*language, NINECELL_SOURCE_ASSETS);
    engine::Log::SetConsoleEnabled(true);
}

const std::vector<std::string>& FrontendFixture::Toasts() const
{
    return ToastLog();
}

} // namespace game::testing
