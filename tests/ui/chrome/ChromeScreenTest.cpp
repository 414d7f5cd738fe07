#include "core/EngineHost.h"
#include "core/MiscUtil.h"
#include "core/ViewLocator.h"
#include "core/assets/AssetManager.h"
#include "core/assets/Assets.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/Button.h"
#include "narration/tutorial/UnmaskFocuser.h"
#include "tests/support/DesktopScreen.h"
#include "text/FontResources.h"
#include "ui/art/GameAssetCatalog.h"
#include "ui/chrome/AreYouSureDialog.h"
#include "ui/chrome/ErrorMessageView.h"
#include "ui/chrome/FloatingTextPresenter.h"
#include "ui/chrome/GameScene.h"
#include "ui/chrome/OkCancelBottomBar.h"
#include "ui/chrome/Spider.h"
#include "ui/chrome/SpinningCoin.h"
#include "ui/rigs/FigureRigs.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>

namespace game
{
namespace
{

class Loader final : public engine::Component
{
};

// The chrome drawn through the desktop backend with the game's own art, at the smallest
// window it must read in.
class ChromeScreenTest : public testing::DesktopScreenTest
{
protected:
    void SetUp() override
    {
        DesktopScreenTest::SetUp();
        if (IsSkipped())
        {
            return;
        }
        engine::Engine& engine = TheEngine();
        EngineHost::Install(&engine);
        FontResources::Install(engine.GetFonts(), "EN");
        AssetManager::ClearInstance();
        AssetManager::InstallCatalogFiller(&GameAssetCatalog::Register);
        AssetManager::Instance().SetDataFolder(NINECELL_SOURCE_ASSETS);
        auto& host = engine.Scenes().CreateObject("loader").AddComponent<Loader>();
        for (const char* key : {Assets::ASSET_BUNDLE_CORE_UI, "dungeonprefabs", "effects"})
        {
            const engine::RoutineHandle load =
                host.StartRoutine(AssetManager::Instance().Load(key, key));
            for (int frame = 0; frame < 20 && !load.HasFinished(); ++frame)
            {
                engine.Step(1.0 / 60.0);
            }
        }
        GameScene::Build(engine.Scenes());
    }

    void TearDown() override
    {
        AssetManager::ClearInstance();
        EngineHost::Install(nullptr);
    }
};

TEST_F(ChromeScreenTest, ADialogDimsTheScreenAndShowsItsPanelAndButtons)
{
    AreYouSureDialog* dialog = AreYouSureDialog::Create(
        "Abandon the run?", "Your hero leaves the dungeon for good.", nullptr, nullptr);
    ASSERT_NE(dialog, nullptr);
    dialog->Show();
    const auto shot = Capture(40);
    ASSERT_NE(shot, nullptr);
    const int w = shot->Width();
    const int h = shot->Height();
    const auto parchment = [](int r, int g, int b)
    { return r > 190 && g > 170 && b > 120 && r > b; };
    const auto green = [](int r, int g, int b) { return g > 110 && g > r + 30 && g > b + 20; };
    const auto red = [](int r, int g, int b) { return r > 130 && r > g + 60 && r > b + 50; };
    const auto shaded = [](int r, int g, int b) { return r < 40 && g < 40 && b < 40; };
    EXPECT_GT(shot->Count(parchment, w / 3, h / 3, w / 3, h / 3), w * h / 30) << "the panel";
    EXPECT_GT(shot->Count(shaded, 0, 0, w / 8, h), w * h / 10) << "the shade at the edge";
    // The bar's two buttons, in the lower fifth, green on the right and red on the left.
    EXPECT_GT(shot->Count(green, w / 2, 0, w / 2, h / 5), 500);
    EXPECT_GT(shot->Count(red, 0, 0, w / 2, h / 5), 500);
}

TEST_F(ChromeScreenTest, AToastShowsItsMessageInTheMiddle)
{
    ErrorMessageView* toast = ErrorMessageView::Create();
    ASSERT_NE(toast, nullptr);
    toast->Show("Not enough gold!", std::nullopt, 2.0, true);
    const auto shot = Capture(30);
    ASSERT_NE(shot, nullptr);
    const int w = shot->Width();
    const int h = shot->Height();
    const auto red = [](int r, int g, int b) { return r > 160 && g < 120 && b < 120; };
    EXPECT_GT(shot->Count(red, w / 4, h * 2 / 5, w / 2, h / 5), 300) << "the red message";
    EXPECT_EQ(shot->Count(red, 0, 0, w, h / 4), 0) << "nothing of it low down";
}

TEST_F(ChromeScreenTest, TheSpotlightLeavesARoundHoleOverItsTarget)
{
    engine::Engine& engine = TheEngine();
    // A white board under the spotlight, so what it dims shows.
    engine::SceneObject& ground =
        engine.Scenes().CreateObject("ground", *ViewLocator::Instance()->AboveDungeon.Get());
    auto& white = ground.AddComponent<engine::Image>();
    white.SetColor(engine::Color::White());
    white.GetRectTransform().SetSizeDelta({10000.0f, 10000.0f});
    engine::SceneObject& target = engine.Scenes().CreateObject("target", ground);
    UnmaskFocuser* spotlight = UnmaskFocuser::Create();
    ASSERT_NE(spotlight, nullptr);
    spotlight->ShowFocus(target, 1.0f);
    const auto shot = Capture(70);
    ASSERT_NE(shot, nullptr);
    const float pixelsPerUnit =
        static_cast<float>(shot->Height()) / (2.0f * MiscUtil::CameraOrthoSize());
    const auto brightAt = [&](float x, float y)
    {
        const int px = shot->Width() / 2 + static_cast<int>(x * pixelsPerUnit);
        const int py = shot->Height() / 2 + static_cast<int>(y * pixelsPerUnit);
        const auto pixel = shot->At(px, py);
        return pixel.r > 200 && pixel.g > 200 && pixel.b > 200;
    };
    // The opening is 300 units across at scale 1.
    EXPECT_TRUE(brightAt(0.0f, 0.0f)) << "the target";
    EXPECT_TRUE(brightAt(0.0f, 100.0f)) << "inside the circle";
    EXPECT_FALSE(brightAt(135.0f, 135.0f)) << "the square's corner is dimmed: the hole is round";
    EXPECT_FALSE(brightAt(-135.0f, -135.0f)) << "the other corner";
    EXPECT_FALSE(brightAt(600.0f, 0.0f)) << "beside the hole";
}

TEST_F(ChromeScreenTest, WordsAndCoinsRiseOverTheBoard)
{
    engine::Engine& engine = TheEngine();
    FigureRigs::Install(NINECELL_SOURCE_ASSETS);
    engine::SceneObject& cell = *ViewLocator::Instance()->BoxCell(4);
    SpinningCoin::ShowMultiple(3, &cell);
    FloatingTextPresenter().ShowScrollingText("PARRY!");
    Spider* spider = Spider::Create(ViewLocator::Instance()->BoxCell(0)->GetTransform().Position());
    ASSERT_NE(spider, nullptr);
    (void)engine;
    const auto shot = Capture(24);
    ASSERT_NE(shot, nullptr);
    const int w = shot->Width();
    const int h = shot->Height();
    // The word is already fading: light and grey.
    const auto white = [](int r, int g, int b)
    { return r > 110 && g > 110 && b > 110 && std::abs(r - b) < 20; };
    const auto gold = [](int r, int g, int b) { return r > 180 && g > 130 && b < 90; };
    EXPECT_GT(shot->Count(white, w / 4, h / 3, w / 2, h / 2), 300) << "the word";
    EXPECT_GT(shot->Count(gold, w / 3, h / 4, w / 3, h / 2), 100) << "the coins";
}

} // namespace
} // namespace game
