#include "tests/narration/TutorialFixture.h"

#include "core/DebounceHelper.h"
#include "core/KeyboardManager.h"
#include "core/Stat.h"
#include "core/Timeline.h"
#include "core/UiStackManager.h"
#include "core/ViewLocator.h"
#include "core/assets/AssetManager.h"
#include "core/assets/Assets.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "rules/BeltManager.h"
#include "tests/support/HeadlessPresenters.h"
#include "tests/support/RunFixture.h"
#include "tests/support/SourcePacks.h"
#include "ui/art/GameAssetCatalog.h"
#include "ui/chrome/GameScene.h"
#include "ui/chrome/OkCancelBottomBar.h"

namespace game::testing
{
namespace
{

void LoadCorePack(engine::Engine& engine)
{
    LoadSourcePacks(engine, {Assets::ASSET_BUNDLE_CORE_UI});
}

} // namespace

void TutorialFixture::SetUp()
{
    EngineFixture::SetUp();
    ResetProcessState();
    InstallHeadlessPresenters();
    LoadCorePack(GetEngine());
    directory = &GameScene::Build(GetEngine().Scenes());
    RunProvider();
    _dataFolder.emplace();
    _previousProfile = Storage::Instance().ActiveSave;
    Storage::Instance().ActiveSave = SaveData::CreateNewSave();
    CurrentRun::Init(std::make_unique<DungeonState>(), std::make_unique<GameState>());
    Dungeon().Board->Tiles.assign(Board::BOARD_TILE_COUNT, nullptr);
    auto hero = std::make_unique<Hero>();
    hero->Hp = std::make_unique<Stat>(20);
    hero->Provider = &RunProvider();
    Dungeon().Hero = std::move(hero);
    BeltManager::Instance().SetCurrentBelt(Dungeon().Belt.get());
    KeyboardManager::Instance().AttachKeyboard(&keyboard);
    KeyboardManager::Instance().IsCancelEnabled = true;
    UiStackManager::SetFocusChannel(UiStackManager::MAIN_UI_CHANNEL);
}

void TutorialFixture::TearDown()
{
    KeyboardManager::Instance().AttachKeyboard(nullptr);
    KeyboardManager::Instance().IsCancelEnabled = false;
    ResetProcessState();
    Storage::Instance().ActiveSave = _previousProfile;
    _dataFolder.reset();
    UiStackManager::DismissAll(UiStackManager::TUTORIAL_CHANNEL);
    UiStackManager::SetFocusChannel(UiStackManager::MAIN_UI_CHANNEL);
    EngineFixture::TearDown();
}

void TutorialFixture::PressKey(engine::KeyCode key)
{
    keyboard.BeginFrame();
    keyboard.Press(key);
    keyboard.Release(key);
    ViewLocator::DispatchKeys();
    keyboard.BeginFrame();
}

SaveData& TutorialFixture::Profile()
{
    return *Storage::Instance().ActiveSave;
}

bool TutorialFixture::ClickOk(const Tutorial& step)
{
    OkCancelBottomBar* bar = step.BottomBar();
    if (bar == nullptr || bar->OkButton() == nullptr)
    {
        return false;
    }
    // Each click is a fresh press, however soon after the last one the test makes it.
    DebounceHelper::Instance().Forget();
    bar->OkButton()->Invoke();
    return true;
}

} // namespace game::testing
