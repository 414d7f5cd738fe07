#include "tests/hud/HudFixture.h"

#include "core/ViewLocator.h"
#include "core/assets/AssetManager.h"
#include "core/assets/Assets.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "presenters/DungeonHud.h"
#include "tests/support/HeadlessPresenters.h"
#include "tests/support/RunFixture.h"
#include "tests/support/SourcePacks.h"
#include "ui/art/GameAssetCatalog.h"
#include "ui/chrome/GameScene.h"
#include "ui/dungeon/DungeonViews.h"
#include "ui/hud/HudPresenters.h"
#include "ui/hud/TopBarView.h"

#include <gtest/gtest.h>

namespace game::testing
{
namespace
{

// The packs the bar and its bubble come from, read once for the whole program.
void LoadPacks(engine::Engine& engine)
{
    static bool isLoaded = false;
    if (isLoaded)
    {
        return;
    }
    LoadSourcePacks(engine, {Assets::ASSET_BUNDLE_CORE_UI,
                             std::string(Assets::DungeonTemplatesLoader.BUNDLE_KEY()),
                             std::string(Assets::HeroAssetsLoader.BUNDLE_KEY()),
                             Assets::ASSET_BUNDLE_EFFECTS,
                             std::string(Assets::TraitAssetLoader.BUNDLE_KEY())});
    isLoaded = true;
}

} // namespace

void HudFixture::SetUp()
{
    EngineFixture::SetUp();
    ResetProcessState();
    InstallHeadlessPresenters();
    world.Install();
    LoadPacks(GetEngine());
    directory = &GameScene::Build(GetEngine().Scenes());
    DungeonViews::Build(*directory);
    HudPresenters::Install();
}

void HudFixture::TearDown()
{
    world.Uninstall();
    DungeonViews::Uninstall();
    InstallHeadlessPresenters();
    ResetProcessState();
    EngineFixture::TearDown();
}

void HudFixture::StartDungeon(std::int32_t seed)
{
    world.StartRun(seed);
    flow::FlowWorld::Settle();
}

TopBarView& HudFixture::ShownBar()
{
    // The dungeon's start showed a bar; a battle takes it away and its end makes a new one.
    DungeonHud::Get().DismissTopBar();
    Run(0.5);
    DungeonHud::Get().ShowTopBar();
    TopBarView* bar = TopBarView::Current();
    EXPECT_NE(bar, nullptr);
    return *bar;
}

} // namespace game::testing
