#include "engine/Screen.h"

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/backend/Backend.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/support/DesktopScreen.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace
{

using engine::Color;
using engine::Rect;
using game::testing::Rgb;

class ScreenTest : public game::testing::DesktopScreenTest
{
};

// A UI box at a rectangle of the reference screen, from its parent's bottom-left corner.
engine::Image& Box(engine::Engine& engine, engine::SceneObject& parent, const std::string& name,
                   Rect rect, Color color)
{
    auto& image = engine.Scenes().CreateObject(name, parent).AddComponent<engine::Image>();
    image.SetColor(color);
    auto& transform = image.GetRectTransform();
    transform.SetAnchors({0, 0}, {0, 0});
    transform.SetPivot({0, 0});
    transform.SetSizeDelta(rect.Size());
    transform.SetAnchoredPosition(rect.Min());
    return image;
}

// Draws a scene of sprites and controls through the desktop backend, takes the screenshot and
// reads it back.
TEST_F(ScreenTest, ASceneOfSpritesAndControlsReachesTheScreenshot)
{
    engine::Engine& engine = TheEngine();
    auto panelTexture = engine::Texture::Solid(64, 64, Color::White(), "panel");
    auto tileTexture = engine::Texture::Solid(200, 200, {0.9f, 0.2f, 0.2f, 1}, "tile");
    auto panel = engine::Sprite::FromTexture(*panelTexture, "panel");
    auto tile = engine::Sprite::FromTexture(*tileTexture, "tile");

    auto& cameraObject = engine.Scenes().CreateObject("Main Camera");
    cameraObject.GetTransform().SetPosition({0, 0, -1000});
    cameraObject.AddComponent<engine::Camera>().SetOrthographicSize(1300);
    for (int i = 0; i < 3; ++i)
    {
        auto& object = engine.Scenes().CreateObject("tile " + std::to_string(i));
        object.GetTransform().SetPosition({(i - 1) * 700.0f, 0, 0});
        object.GetTransform().SetLocalScale({3, 3, 1});
        auto& renderer = object.AddComponent<engine::SpriteRenderer>();
        renderer.SetSprite(tile.get());
        renderer.SetColor({1, 1, 1 - 0.3f * i, 1});
    }

    auto& canvasObject = engine.Scenes().CreateObject("Canvas");
    canvasObject.AddComponent<engine::Canvas>();
    auto& button = Box(engine, canvasObject, "button", {80, 80, 400, 120}, {0.2f, 0.6f, 0.9f, 1});
    button.SetSprite(panel.get());
    button.Object().AddComponent<engine::Button>();
    auto& bar = Box(engine, canvasObject, "slider", {600, 120, 600, 40}, {0.3f, 0.3f, 0.3f, 1});
    auto& fill = Box(engine, bar.Object(), "fill", {0, 0, 0, 0}, {0.2f, 0.9f, 0.3f, 1});
    auto& slider = bar.Object().AddComponent<engine::Slider>();
    slider.SetFillRect(&fill.GetRectTransform());
    fill.GetRectTransform().SetSizeDelta({0, 0});
    slider.SetValue(0.6f);
    auto& box = Box(engine, canvasObject, "toggle", {1400, 100, 100, 100}, Color::White());
    auto& check = Box(engine, box.Object(), "check", {20, 20, 60, 60}, Color::Black());
    auto& toggle = box.Object().AddComponent<engine::Toggle>();
    toggle.SetGraphic(&check);
    toggle.SetIsOn(true);

    const auto picture = Capture(3);
    ASSERT_NE(picture, nullptr);
    const engine::Screen& screen = engine.GetScreen();
    EXPECT_EQ(picture->Width(), screen.Width());
    EXPECT_EQ(picture->Height(), screen.Height());

    const Rgb clear{engine::backend::CLEAR_COLOUR.r, engine::backend::CLEAR_COLOUR.g,
                    engine::backend::CLEAR_COLOUR.b};
    int drawn = 0;
    for (int y = 0; y < picture->Height(); y += 8)
    {
        for (int x = 0; x < picture->Width(); x += 8)
        {
            drawn += picture->At(x, y) == clear ? 0 : 1;
        }
    }
    EXPECT_GT(drawn, (picture->Width() / 8) * (picture->Height() / 8) / 10);

    // The middle tile sits at the centre of the screen, in its tint.
    const Rgb centre = picture->At(screen.Width() / 2, screen.Height() / 2);
    EXPECT_NEAR(centre.r, 230, 3);
    EXPECT_NEAR(centre.g, 51, 3);
    EXPECT_NEAR(centre.b, 36, 3);
    // The button's corner, scaled from the 1920 x 1080 reference to the window.
    const float scale = static_cast<float>(screen.Height()) / 1080.0f;
    const Rgb inButton = picture->At(static_cast<int>(100 * scale), static_cast<int>(100 * scale));
    EXPECT_NEAR(inButton.r, 51, 3);
    EXPECT_NEAR(inButton.b, 230, 3);
}

} // namespace
