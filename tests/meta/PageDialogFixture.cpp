/*
 * Sets up the surroundings for dialog tests: a fresh profile, a clock the tests move by hand, a
 * sound probe, a keyboard and a browser that records addresses instead of opening them. Much of
 * this is plugged into process-wide singletons that outlive a test, so SetUp installs it and
 * TearDown takes it out before the fixture's members are destroyed. Between the two, tests use the
 * helpers to press keys, pass time, switch language and collect labels.
 */
#include "tests/meta/PageDialogFixture.h"

#include "audio/Sounds.h"
#include "core/Browser.h"
#include "core/DebounceHelper.h"
#include "core/KeyboardManager.h"
#include "core/assets/Assets.h"
#include "engine/Engine.h"
#include "engine/Keyboard.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/text/TextGraphic.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "profile/WebLinks.h"
#include "tests/support/HeadlessPresenters.h"
#include "tests/support/RunFixture.h"
#include "tests/support/SourcePacks.h"
#include "text/Languages.h"
#include "text/Localizer.h"
#include "ui/chrome/GameScene.h"
#include "ui/frontend/FrontendScreens.h"

#include <gtest/gtest.h>

namespace game::testing
{

std::vector<std::string> MetaPagesFixture::ProbedPaths()
{
    return {Sounds::Velkin::VO_GAME_ENDING_02,
            Sounds::Velkin::VO_GAME_ENDING_03,
            Sounds::Velkin::VO_HELP,
            Sounds::SHOP_ITEM_SCROLL,
            Sounds::NOTES_OPEN,
            Sounds::NOTES_CLOSE,
            Sounds::HELP_SCREEN_ENTER,
            Sounds::HELP_SCREEN_EXIT};
}

void MetaPagesFixture::SetUp()
{
    EngineFixture::SetUp();
    ResetProcessState();
    InstallHeadlessPresenters();
    DebounceHelper::Instance().SetClock(_clock);
    // Presses remembered from an earlier test were timed by another clock and could swallow the
    // first click of this one.
    DebounceHelper::Instance().Forget();
    KeyboardManager::Instance().AttachKeyboard(&GetEngine().GetKeyboard());
    KeyboardManager::Instance().IsCancelEnabled = true;
    _probe = std::make_unique<SoundProbe>(ProbedPaths());
    _preferences = std::make_unique<engine::Preferences>(data.Path().string());
    FrontendScreens::Install(_preferences.get(), nullptr);
    // The callback captures this fixture, so it must be removed in TearDown.
    Browser::Install(
        [this](const std::string& url)
        {
            opened.push_back(url);
            return true;
        });
    Storage::Instance().Saves.clear();
    Storage::Instance().ActiveSave = std::shared_ptr<SaveData>(SaveData::CreateNewSave());
    // The list and the active save share one object, so changes made through Profile show in both.
    Storage::Instance().Saves.push_back(Storage::Instance().ActiveSave);
    UseLanguage(Languages::English().Id);
    // Static, so the packs are loaded by the first test of the process and reused by the later
    // ones.
    static bool isLoaded = false;
    if (!isLoaded)
    {
        LoadSourcePacks(GetEngine(), {Assets::ASSET_BUNDLE_CORE_UI,
                                      std::string(Assets::PreDungeonAssetsLoader.BUNDLE_KEY())});
        isLoaded = true;
    }
    // Built last, once packs, language, profile and browser are in place.
    GameScene::Build(GetEngine().Scenes());
}

void MetaPagesFixture::TearDown()
{
    UseLanguage(Languages::English().Id);
    WebLinks::Install({});
    Browser::Install(nullptr);
    Storage::Instance().ActiveSave.reset();
    Storage::Instance().Saves.clear();
    FrontendScreens::Install(nullptr, nullptr);
    KeyboardManager::Instance().AttachKeyboard(nullptr);
    // The test clock is a member and dies with the fixture, so the singleton must not keep it.
    DebounceHelper::Instance().SetClock(engine::MonotonicClock::System());
    InstallHeadlessPresenters();
    ResetProcessState();
    EngineFixture::TearDown();
    // Released only after the engine is torn down, so the probe still exists during that shutdown.
    _probe.reset();
}

SaveData& MetaPagesFixture::Profile()
{
    return *Storage::Instance().ActiveSave;
}

bool MetaPagesFixture::Sounding(const std::string& path)
{
    // One frame of audio is run first, so that a sound requested just before is counted.
    _probe->Audio().Update(1.0 / 60.0);
    return _probe->Sounded(path);
}

void MetaPagesFixture::Pause()
{
    // Moves only the clock given to the debounce helper; no frame is run.
    _clock.Advance(std::chrono::seconds(2));
}

// Press and release fall into the same frame, which Step then processes. The second BeginFrame
// starts a new frame so the tap is not seen again, and the pause keeps the next press from being
// taken as a repeat.
void MetaPagesFixture::Tap(engine::KeyCode key)
{
    engine::Keyboard& keyboard = GetEngine().GetKeyboard();
    keyboard.BeginFrame();
    keyboard.Press(key);
    keyboard.Release(key);
    Step();
    keyboard.BeginFrame();
    Pause();
}

void MetaPagesFixture::UseLanguage(const std::string& id)
{
    const Languages::Language* language = Languages::LanguageById(id);
    // An unknown id fails the test and leaves the current language as it was.
    ASSERT_NE(language, nullptr) << id;
    engine::Log::SetConsoleEnabled(false);
    Localizer::ApplyLocalization(*language, NINECELL_SOURCE_ASSETS);
    engine::Log::SetConsoleEnabled(true);
}

// Walks the tree with an explicit stack and includes inactive objects. The last child comes first:
// a root with children A and B is visited as root, B, A.
std::vector<engine::TextGraphic*> MetaPagesFixture::LabelsUnder(engine::SceneObject& root)
{
    std::vector<engine::TextGraphic*> labels;
    std::vector<engine::SceneObject*> pending{&root};
    while (!pending.empty())
    {
        engine::SceneObject* object = pending.back();
        pending.pop_back();
        if (auto* label = object->GetComponent<engine::TextGraphic>())
        {
            labels.push_back(label);
        }
        for (engine::SceneObject* child : object->Children())
        {
            pending.push_back(child);
        }
    }
    return labels;
}

} // namespace game::testing
