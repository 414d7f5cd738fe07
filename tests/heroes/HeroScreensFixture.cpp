#include "tests/heroes/HeroScreensFixture.h"

#include "core/DebounceHelper.h"
#include "core/UiStackManager.h"
#include "core/ViewLocator.h"
#include "core/assets/AssetManager.h"
#include "core/assets/Assets.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/RectTransform.h"
#include "engine/text/TextGraphic.h"
#include "profile/RunHistory.h"
#include "profile/Storage.h"
#include "tests/support/HeadlessPresenters.h"
#include "tests/support/RunFixture.h"
#include "tests/support/SourcePacks.h"
#include "tests/support/TextFit.h"
#include "ui/art/GameAssetCatalog.h"
#include "ui/chrome/ChromePresenters.h"
#include "ui/chrome/GameScene.h"
#include "ui/heroes/HeroScreens.h"

namespace game::testing
{
namespace
{

void LoadPacks(engine::Engine& engine)
{
    LoadSourcePacks(engine, {Assets::ASSET_BUNDLE_CORE_UI,
                             std::string(Assets::DungeonTemplatesLoader.BUNDLE_KEY()),
                             std::string(Assets::HeroAssetsLoader.BUNDLE_KEY()),
                             Assets::ASSET_BUNDLE_EFFECTS,
                             std::string(Assets::TraitAssetLoader.BUNDLE_KEY()),
                             std::string(Assets::ChooseHeroScreenLoader.BUNDLE_KEY()),
                             std::string(Assets::PreDungeonAssetsLoader.BUNDLE_KEY())});
}

} // namespace

void HeroScreensFixture::SetUp()
{
    EngineFixture::SetUp();
    ResetProcessState();
    InstallHeadlessPresenters();
    _folder.emplace();
    DebounceHelper::Instance().Forget();
    _save = SaveData::CreateNewSave();
    _save->HasCompletedMainTutorial = true;
    Storage::Instance().ReplaceActiveSave(_save);
    RunManager::OverrideRuns({});
    LoadPacks(GetEngine());
    _directory = &GameScene::Build(GetEngine().Scenes());
    ChromePresenters::Install();
    HeroScreens::Install();
}

void HeroScreensFixture::TearDown()
{
    UiStackManager::DismissAll(UiStackManager::MAIN_UI_CHANNEL);
    HeroScreens::Uninstall();
    InstallHeadlessPresenters();
    RunManager::OverrideRuns({});
    Storage::Instance().ReplaceActiveSave(SaveData::CreateNewSave());
    UseLanguage("EN");
    ResetProcessState();
    EngineFixture::TearDown();
    _folder.reset();
}

void HeroScreensFixture::UseLanguage(const std::string& id)
{
    ASSERT_TRUE(UseLanguageTextsAndFonts(GetEngine(), id)) << id;
}

std::vector<std::string>
HeroScreensFixture::Overflowing(const std::vector<engine::TextGraphic*>& labels)
{
    return OverflowingLabels(labels);
}

} // namespace game::testing
