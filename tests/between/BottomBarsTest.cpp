#include "ui/between/BottomBars.h"

#include "core/ViewLocator.h"
#include "core/assets/Assets.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/Button.h"
#include "model/Campaign.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/HeadlessPresenters.h"
#include "tests/support/SourcePacks.h"
#include "ui/chrome/GameScene.h"

#include <gtest/gtest.h>
#include <string>

namespace game::testing
{
namespace
{

// The travel dialog's bar and the accept and cancel pair over the game scene of a headless
// engine, stepped frame by frame.
class BottomBarsTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        InstallHeadlessPresenters();
        LoadSourcePacks(GetEngine(), {Assets::ASSET_BUNDLE_CORE_UI,
                                      std::string(Assets::MapAssetLoader.BUNDLE_KEY())});
        GameScene::Build(GetEngine().Scenes());
    }

    static float CameraY()
    {
        const engine::Camera* camera = ViewLocator::Instance()->MainCamera.Get();
        return camera != nullptr ? camera->Object().GetTransform().Position().y : 0.0f;
    }
};

TEST_F(BottomBarsTest, TheDialogBarShowsTheFirstLineAndATapSlidesItAway)
{
    Campaign::TravelDialog dialog;
    dialog.Add("The road bends north.").Add("Wolves howl.");
    DialogBottomBar* bar = DialogBottomBar::Create(dialog);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->Text->Text(), "The road bends north.");
    EXPECT_FLOAT_EQ(bar->EndY(), DialogBottomBar::END_HEIGHT);
    bar->Show();
    Run(0.5);
    EXPECT_TRUE(bar->IsAcceptingClicks());
    bar->OnPointerClick({});
    Run(0.5);
    EXPECT_FALSE(bar->Object().IsActiveSelf()) << "a tap slides the bar out and turns it off";
    EXPECT_FLOAT_EQ(bar->Object().GetTransform().Position().y, bar->START_Y);
}

TEST_F(BottomBarsTest, TheButtonPairRisesUnderTheCameraAndSinksWithoutTurningOff)
{
    AcceptCancelButtonGroupView* pair = AcceptCancelButtonGroupView::Show(-800.0f);
    ASSERT_NE(pair, nullptr);
    ASSERT_NE(pair->AcceptButton.Get(), nullptr);
    ASSERT_NE(pair->CancelButton.Get(), nullptr);
    EXPECT_FALSE(pair->AcceptButton->OnClick().HasSubscribers());
    EXPECT_LT(pair->Object().GetTransform().Position().y, CameraY() - 2000.0f);
    Run(0.5);
    EXPECT_FLOAT_EQ(pair->Object().GetTransform().Position().y, CameraY() - 800.0f);
    pair->Dismiss();
    Run(0.5);
    EXPECT_FLOAT_EQ(pair->Object().GetTransform().Position().y,
                    CameraY() + AcceptCancelButtonGroupView::CAMERA_Y_OFFSET);
    EXPECT_TRUE(pair->Object().IsActiveSelf());
}

} // namespace
} // namespace game::testing
