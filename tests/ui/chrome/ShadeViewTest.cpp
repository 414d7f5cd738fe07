#include "ui/chrome/ShadeView.h"

#include "core/DebounceHelper.h"
#include "core/ViewLocator.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/PointerEvents.h"
#include "tests/ui/chrome/ChromeFixture.h"
#include "ui/chrome/SpriteBasedShade.h"

#include <chrono>
#include <gtest/gtest.h>

namespace game
{
namespace
{

class ShadeViewTest : public testing::ChromeFixture
{
protected:
    void SetUp() override
    {
        ChromeFixture::SetUp();
        DebounceHelper::Instance().SetClock(_clock);
        DebounceHelper::Instance().Forget();
        // Shades must keep moving while a dialog holds the game still.
        SetTimeScale(0.0);
    }

    void TearDown() override
    {
        DebounceHelper::Instance().SetClock(engine::MonotonicClock::System());
        DebounceHelper::Instance().Forget();
        ChromeFixture::TearDown();
    }

    engine::SceneObject& Popup(engine::SceneObject& parent)
    {
        return GetEngine().Scenes().CreateObject("popup", parent);
    }

    static engine::Vec2 Size(const ShadeView& shade)
    {
        return shade.Object().GetComponent<engine::RectTransform>()->SizeDelta();
    }

    engine::ManualClock _clock;
};

TEST_F(ShadeViewTest, OpensBehindItsObjectOnTheCanvasAndOverTheBoardAtTheirOwnSizes)
{
    struct Case
    {
        const char* name;
        bool onCanvas;
        engine::Vec2 opening;
        engine::Vec2 open;
    };
    const Case cases[] = {
        {"canvas", true, {0.0f, 0.0f}, {5000.0f, 3500.0f}},
        {"board", false, {0.0f, 9999.0f}, {10000.0f, 9999.0f}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        engine::SceneObject& layer =
            c.onCanvas ? *Directory().UiSpaceCanvasObject() : *Directory().AboveDungeon.Get();
        engine::SceneObject& popup = Popup(layer);
        ShadeView* shade = ShadeView::ShowBehind(popup, nullptr);
        ASSERT_NE(shade, nullptr);
        EXPECT_EQ(shade->Object().Parent(), &layer);
        EXPECT_EQ(shade->Object().SiblingIndex() + 1, popup.SiblingIndex()) << "just behind";
        EXPECT_EQ(Size(*shade).x, c.opening.x);
        EXPECT_EQ(Size(*shade).y, c.opening.y);
        RunReal(0.3);
        EXPECT_EQ(Size(*shade).x, c.open.x);
        EXPECT_EQ(Size(*shade).y, c.open.y);
        shade->Dismiss();
        RunReal(0.6);
    }
}

TEST_F(ShadeViewTest, ALayerOfTheSceneIsShadedFromInsideUnderItsOwnContent)
{
    // The bar between dungeons dims everything under the main interface layer, a canvas at
    // the root of the scene with no parent of its own.
    engine::SceneObject& layer = *Directory().MainUi.Get();
    ASSERT_EQ(layer.Parent(), nullptr);
    engine::SceneObject& screen = Popup(layer);
    ShadeView* shade = ShadeView::ShowBehind(layer, nullptr);
    ASSERT_NE(shade, nullptr);
    EXPECT_EQ(shade->Object().Parent(), &layer);
    EXPECT_EQ(shade->Object().SiblingIndex(), 0u);
    EXPECT_LT(shade->Object().SiblingIndex(), screen.SiblingIndex()) << "under the layer's screens";
    RunReal(0.3);
    EXPECT_EQ(Size(*shade).x, 10000.0f);
    shade->Dismiss();
    RunReal(0.6);

    // A root object that is no layer still has nowhere to be shaded in.
    engine::SceneObject& loose = GetEngine().Scenes().CreateObject("loose");
    EXPECT_EQ(ShadeView::ShowBehind(loose, nullptr), nullptr);
}

TEST_F(ShadeViewTest, ADismissStopsTheOpeningWhereItIsAndFadesOutInRealTime)
{
    engine::SceneObject& popup = Popup(*Directory().UiSpaceCanvasObject());
    ShadeView* shade = ShadeView::ShowBehind(popup, nullptr);
    ASSERT_NE(shade, nullptr);
    Step(0.1);
    Step(0.05);
    const engine::Vec2 halfway = Size(*shade);
    ASSERT_GT(halfway.x, 0.0f);
    ASSERT_LT(halfway.x, 5000.0f);
    const engine::RoutineHandle fade = shade->Dismiss();
    RunReal(0.2);
    EXPECT_EQ(Size(*shade).x, halfway.x) << "the opening stopped";
    EXPECT_TRUE(shade->Object().IsActiveSelf()) << "still fading";
    EXPECT_LT(shade->Sheet()->GetColor().a, ShadeView::BASE_OPACITY);
    RunReal(0.3);
    EXPECT_FALSE(shade->Object().IsActiveSelf());
    EXPECT_TRUE(fade.HasFinished());
}

TEST_F(ShadeViewTest, AReusedShadeComesBackDarkAndWithoutTheOldTapAction)
{
    int taps = 0;
    ShadeView* first =
        ShadeView::ShowBehind(Popup(*Directory().UiSpaceCanvasObject()), [&taps] { ++taps; });
    ASSERT_NE(first, nullptr);
    first->SetOpacity(0.3f);
    first->Dismiss();
    RunReal(0.6);
    ShadeView* second = ShadeView::ShowBehind(Popup(*Directory().UiSpaceCanvasObject()), nullptr);
    ASSERT_EQ(second, first) << "the pool hands the same shade out again";
    EXPECT_FLOAT_EQ(second->Sheet()->GetColor().a, ShadeView::BASE_OPACITY);
    EXPECT_FLOAT_EQ(second->Sheet()->GetColor().r, ShadeView::BASE_COLOR_VALUE);
    second->OnPointerClick(engine::PointerEventData{});
    EXPECT_EQ(taps, 0);
}

TEST_F(ShadeViewTest, HammeredTapsRunTheActionOncePerSecond)
{
    int taps = 0;
    ShadeView* shade =
        ShadeView::ShowBehind(Popup(*Directory().AboveDungeon.Get()), [&taps] { ++taps; });
    ASSERT_NE(shade, nullptr);
    for (int i = 0; i < 5; ++i)
    {
        shade->OnPointerClick(engine::PointerEventData{});
        _clock.Advance(std::chrono::milliseconds(100));
    }
    EXPECT_EQ(taps, 1);
    _clock.Advance(std::chrono::seconds(1));
    shade->OnPointerClick(engine::PointerEventData{});
    EXPECT_EQ(taps, 2);
    shade->SetClickAction(nullptr);
    _clock.Advance(std::chrono::seconds(2));
    shade->OnPointerClick(engine::PointerEventData{});
    EXPECT_EQ(taps, 2) << "a cleared action runs nothing";
}

TEST_F(ShadeViewTest, TheSpriteShadeLiesBehindItsPlaneAndFadesInGameTime)
{
    engine::SceneObject& map = GetEngine().Scenes().CreateObject("map");
    map.GetTransform().SetPosition({0.0f, 0.0f, 20.0f});
    engine::SceneObject& marker = GetEngine().Scenes().CreateObject("marker", map);
    SpriteBasedShade* shade = SpriteBasedShade::ShowBehind(marker);
    ASSERT_NE(shade, nullptr);
    EXPECT_EQ(shade->Object().Parent(), &map);
    EXPECT_FLOAT_EQ(shade->Object().GetTransform().Position().z, 20.0f + SpriteBasedShade::BEHIND);
    shade->Dismiss();
    RunReal(1.0);
    EXPECT_TRUE(shade->Object().IsActiveSelf()) << "the game is paused";
    SetTimeScale(1.0);
    RunReal(0.6);
    EXPECT_FALSE(shade->Object().IsActiveSelf());
    SpriteBasedShade* again = SpriteBasedShade::Create();
    ASSERT_EQ(again, shade);
    EXPECT_FLOAT_EQ(again->Shade()->GetColor().a, SpriteBasedShade::SHEET_COLOR.a);
}

class ShadeWithoutTemplateTest : public testing::ChromeFixture
{
protected:
    void SetUp() override
    {
        _missing = {"shade"};
        ChromeFixture::SetUp();
    }
};

TEST_F(ShadeWithoutTemplateTest, NamesTheMissingTemplateAndGivesNone)
{
    engine::SceneObject& popup =
        GetEngine().Scenes().CreateObject("popup", *Directory().UiSpaceCanvasObject());
    EXPECT_EQ(ShadeView::ShowBehind(popup, nullptr), nullptr);
    EXPECT_TRUE(LoggedErrorContaining("\"shade\""));
}

} // namespace
} // namespace game
