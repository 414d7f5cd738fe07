/*
 * Covers a set of unrelated helpers: screen-dependent sizes, colours, paths, coin flips,
 * dismissing a dialog, JSON copies and profile checks. The tests run inside the engine fixture
 * because some helpers read shared state, such as the engine's screen size or the active save in
 * Storage. Tests set that state first and then call the helper, and the profile test puts the
 * earlier save back.
 */
#include "core/MiscUtil.h"

#include "core/StackableUi.h"
#include "core/UiStackManager.h"
#include "engine/Engine.h"
#include "engine/Screen.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <memory>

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
    // The ratio is width over height. At 0.45 the larger sizes apply, while exactly 0.5 still gets
    // the normal ones, so the limit itself does not count as very tall.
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
    // 128 / 255 is about 0.50196. The alpha left out of this call comes back as 1, and 51 / 255
    // gives the 0.2 checked last.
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
    // With a fair coin, the chance that 200 flips miss one side is 2 in 2 to the power of 200, so
    // an unseeded run does not fail by luck in practice.
    for (int i = 0; i < 200; ++i)
    {
        const int side = MiscUtil::CoinFlip();
        ASSERT_TRUE(side == 1 || side == -1);
        seen[side == 1 ? 0 : 1] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1]);
}

// Agrees to every dismissal and counts them, so a count of zero cannot be put down to the dialog
// refusing.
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
    // DismissUi returns a callable, and the second pair of brackets runs it. On the desktop it
    // must neither notify the dialog nor take it off the stack.
    MiscUtil::DismissUi (&dialog)();
    EXPECT_EQ(dialog.dismissed, 0);
    EXPECT_EQ(UiStackManager::Peek(UiStackManager::MAIN_UI_CHANNEL), &dialog);
}

TEST_F(MiscUtilTest, JsonCopiesAreDeepAndBadTextIsToldApartFromEmptyText)
{
    auto save = std::make_shared<SaveData>();
    save->Language = "pl-PL";
    save->AchievementProgress["Slayer"] = 7;

    const std::shared_ptr<SaveData> copy = MiscUtil::Clone(save);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy.get(), save.get());
    EXPECT_EQ(copy->Language, "pl-PL");
    // Changing the map in the copy to 9 while the original keeps 7 shows that nested data is
    // copied too, not just the outer object.
    copy->AchievementProgress["Slayer"] = 9;
    EXPECT_EQ(save->AchievementProgress["Slayer"], 7);

    const std::shared_ptr<SaveData> read =
        MiscUtil::Deserialize<SaveData>(MiscUtil::Serialize(save));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->AchievementProgress.at("Slayer"), 7);

    EXPECT_EQ(MiscUtil::Deserialize<SaveData>(""), nullptr);
    // Well-formed text with a number where Language needs a string gives null, whereas text that
    // breaks off throws. Callers have to handle both outcomes.
    EXPECT_EQ(MiscUtil::Deserialize<SaveData>(R"({"Language": 12})"), nullptr);
    EXPECT_THROW(MiscUtil::Deserialize<SaveData>("{"), engine::JsonMappingError);
}

TEST_F(MiscUtilTest, LanguageAndSpeedChecksReadTheActiveProfile)
{
    Storage& storage = Storage::Instance();
    // Storage is shared, so the active save is kept here and put back at the end; otherwise later
    // tests would read this test's language and speed.
    const std::shared_ptr<SaveData> previous = storage.ActiveSave;
    storage.ActiveSave = std::make_shared<SaveData>();
    EXPECT_FALSE(MiscUtil::IsFastAnimation());
    storage.ActiveSave->AnimationSpeed = 10.0f;
    EXPECT_TRUE(MiscUtil::IsFastAnimation());

    const struct
    {
        const char* language;
        bool chinese;
        bool russian;
    } cases[] = {{"zh-CN", true, false},
                 {"zh-TW", true, false},
                 {"ru-RU", false, true},
                 {"EN", false, false}};
    for (const auto& c : cases)
    {
        storage.ActiveSave->Language = c.language;
        // The Chinese check takes no argument and reads the active save, while the Russian one is
        // handed a save. Both mainland and Taiwan codes count as Chinese.
        EXPECT_EQ(MiscUtil::IsCurrentLanguageChinese(), c.chinese) << c.language;
        EXPECT_EQ(MiscUtil::IsRussian(*storage.ActiveSave), c.russian) << c.language;
    }
    storage.ActiveSave = previous;
}

} // namespace
} // namespace game
