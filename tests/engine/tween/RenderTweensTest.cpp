/*
 * Runs tweens of render components through a live engine in fixed frames and reads the components
 * back. The tests build objects with the fixture, start tweens on the fixture's runner, then
 * advance time with Run or Step before checking. Together they pin down that a tween writes just
 * its own part of a component and that its life is tied to the component it drives.
 */
#include "engine/tween/RenderTweens.h"

#include "engine/render/Camera.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/tween/Tween.h"
#include "tests/engine/tween/TweenTestSupport.h"

#include <gtest/gtest.h>

namespace
{

using engine::Color;
using engine::Ease;
using engine::SceneObject;
using engine::TweenHandle;
using engine::Vec2;
using engine::Vec3;

class RenderTweensTest : public engine::testing::TweenFixture
{
};

TEST_F(RenderTweensTest, AFadeChangesOnlyTheAlphaOfWhateverColourTheGraphicHas)
{
    engine::Image& image = Make("image").AddComponent<engine::Image>();
    engine::FadeTo(tweens, image, 0.0f, 1.0).SetEase(Ease::Linear);
    Run(0.5);
    EXPECT_NEAR(image.GetColor().a, 0.5f, 1e-5f);
    // Something else recolours the image halfway through the fade.
    image.SetColor(Color{1.0f, 0.0f, 0.0f, image.GetColor().a});
    Run(0.5);
    // The red survives because the fade works on the colour the image has now, not on the one it
    // had when the fade began.
    EXPECT_EQ(image.GetColor(), (Color{1.0f, 0.0f, 0.0f, 0.0f}));
}

TEST_F(RenderTweensTest, AnAnchoredMoveHoldsAgainstTheFramesLayout)
{
    SceneObject& panel = Make("panel");
    engine::Image& image = panel.AddComponent<engine::Image>();
    engine::RectTransform& rect = image.GetRectTransform();
    rect.SetAnchoredPosition({1000.0f, 40.0f});
    rect.SetSizeDelta({100.0f, 50.0f});
    bool isHidden = false;
    engine::AnchorMoveXTo(tweens, rect, 0.0f, 0.5)
        .SetEase(Ease::Linear)
        .OnComplete(
            [&]
            {
                panel.SetActive(false);
                isHidden = true;
            });
    engine::SizeDeltaTo(tweens, rect, {200.0f, 50.0f}, 0.5).SetEase(Ease::Linear);
    Run(0.25);
    EXPECT_NEAR(rect.AnchoredPosition().x, 500.0f, 1e-3f);
    // The tween drives x alone, so y has to keep its 40.
    EXPECT_NEAR(rect.AnchoredPosition().y, 40.0f, 1e-3f);
    EXPECT_NEAR(rect.SizeDelta().x, 150.0f, 1e-3f);
    Run(0.25);
    EXPECT_NEAR(rect.AnchoredPosition().x, 0.0f, 1e-3f);
    EXPECT_TRUE(isHidden);
    EXPECT_FALSE(panel.IsActiveSelf());
}

TEST_F(RenderTweensTest, ComponentTweensEndWithTheirComponentAndDieWithTheObjectsOthers)
{
    SceneObject& hud = Make("hud");
    engine::CanvasGroup& group = hud.AddComponent<engine::CanvasGroup>();
    engine::Image& image = hud.AddComponent<engine::Image>();
    // The delay keeps the fade waiting at 0.25 s, so its canvas group goes away before the fade
    // has begun to write.
    TweenHandle fade = engine::FadeTo(tweens, group, 0.0f, 0.3).SetDelay(0.7);
    TweenHandle fill = engine::FillTo(tweens, image, 0.0f, 1.0);
    Run(0.25);
    engine.Scenes().DestroyImmediate(group);
    Step();
    EXPECT_FALSE(fade.IsActive()) << "its canvas group is gone";
    EXPECT_TRUE(fill.IsActive()) << "the image is still there";
    // The count is 1 because the fade has already dropped out. Passing true completes the fill,
    // which takes the amount straight to 0.
    EXPECT_EQ(tweens.Kill(hud, true), 1);
    EXPECT_EQ(image.FillAmount(), 0.0f);
}

TEST_F(RenderTweensTest, ACameraShakeSettlesTheCameraWhereItWas)
{
    SceneObject& cameraObject = Make("camera");
    cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -900.0f});
    engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
    tweens.Seed(9);
    // Starts away from the camera's resting place, so the final check fails if the completion
    // callback is not called.
    Vec3 settledAt{1.0f, 1.0f, 1.0f};
    bool moved = false;
    // The shake ends where it began, so the update callback has to remember whether x ever left 0.
    // In frames of 0.125 s the 0.7 s are used up in frame 6, at 0.75 s.
    engine::ShakeCamera(tweens, camera, 0.7, 60.0f, 10, 90.0f)
        .OnUpdate([&] { moved = moved || cameraObject.GetTransform().Position().x != 0.0f; })
        .OnComplete([&] { settledAt = cameraObject.GetTransform().Position(); });
    engine::OrthographicSizeTo(tweens, camera, 1400.0f, 0.5);
    Run(1.0);
    EXPECT_TRUE(moved);
    EXPECT_EQ(settledAt, (Vec3{0.0f, 0.0f, -900.0f}));
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 1400.0f);
}

} // namespace
