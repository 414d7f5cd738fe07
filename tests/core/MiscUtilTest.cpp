#include "core/MiscUtil.h"

#include "core/StackableUi.h"
#include "core/UiStackManager.h"
#include "engine/Engine.h"
#include "engine/Screen.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace game
{
namespace
{

class MiscUtilTest : public testing::EngineFixture
{
};

TEST_F(MiscUtilTest, VeryTallScreensGetALargerCameraAndInterface)
{
    struct Case
    {
        int width;
        int height;
        float camera;
        float reference;
        bool landscape;
    };
    const Case cases[] = {
        {1080, 2400, 1400.0f, 1200.0f, false}, // 0.45
        {1080, 1920, 1300.0f, 1080.0f, false}, // 0.5625
        {1000, 2000, 1300.0f, 1080.0f, false}, // exactly 0.5
        {1920, 1080, 1300.0f, 1080.0f, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);
        GetEngine().GetScreen().SetSize(c.width, c.height);
        EXPECT_EQ(MiscUtil::CameraOrthoSize(), c.camera);
        EXPECT_EQ(MiscUtil::UiReferenceHeight(), c.reference);
        EXPECT_EQ(MiscUtil::IsLandscape(), c.landscape);
    }
}

TEST_F(MiscUtilTest, NormalizedColorScalesFrom255)
{
    const engine::Color orange = MiscUtil::NormalizedColor(255, 128, 0);
    EXPECT_FLOAT_EQ(orange.r, 1.0f);
    EXPECT_NEAR(orange.g, 0.502f, 0.001f);
    EXPECT_FLOAT_EQ(orange.b, 0.0f);
    EXPECT_FLOAT_EQ(orange.a, 1.0f);
    EXPECT_NEAR(MiscUtil::NormalizedColor(0, 0, 0, 51).a, 0.2f, 1e-6f);
}

TEST_F(MiscUtilTest, CombinePathsLetsARootedPartReplaceWhatCameBefore)
{
    EXPECT_EQ(MiscUtil::CombinePaths({"a", "b", "c.json"}), "a/b/c.json");
    EXPECT_EQ(MiscUtil::CombinePaths({"a", "/root", "c"}), "/root/c");
}

TEST_F(MiscUtilTest, CoinFlipGivesBothSides)
{
    bool seen[2] = {false, false};
    for (int i = 0; i < 200; ++i)
    {
        const int side = MiscUtil::CoinFlip();
        ASSERT_TRUE(side == 1 || side == -1);
        seen[side == 1 ? 0 : 1] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1]);
}

class CountingDialog final : public StackableUi
{
public:
    void OnDismiss() override { ++dismissed; }
    void OnGainFocus() override {}
    void OnLoseFocus() override {}
    bool IsDismissable() override { return true; }
    bool PopAutomaticallyOnDismiss() override { return true; }
    engine::SceneObject* GetGameObject() override { return nullptr; }
    void OnKeyPress(engine::KeyCode) override {}
    int dismissed = 0;
};

TEST_F(MiscUtilTest, TheShadeTapDoesNothingOnTheDesktop)
{
    CountingDialog dialog;
    UiStackManager::Push(UiStackManager::MAIN_UI_CHANNEL, &dialog);
    MiscUtil::DismissUi(&dialog)();
    EXPECT_EQ(dialog.dismissed, 0);
    EXPECT_EQ(UiStackManager::Peek(UiStackManager::MAIN_UI_CHANNEL), &dialog);
}

} // namespace
} // namespace game
