#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/backend/Backend.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/RichTextLabel.h"
#include "tests/support/DesktopScreen.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace
{

class RichTextScreenTest : public game::testing::DesktopScreenTest
{
};

// Draws a rich label with a coloured word, an underlined link and an inline sprite through the
// desktop backend and reads the screenshot back.
TEST_F(RichTextScreenTest, ColouredTextLinksAndIconsReachTheScreenshot)
{
    engine::Engine& engine = TheEngine();
    auto coinTexture = engine::Texture::Solid(32, 32, {0.1f, 0.9f, 0.2f, 1}, "coin");
    auto coin = engine::Sprite::FromTexture(*coinTexture, "coin");
    engine.GetFonts().SetInlineSprites([&](int index)
                                       { return index == 8 ? coin.get() : nullptr; });

    auto& canvasObject = engine.Scenes().CreateObject("Canvas");
    canvasObject.AddComponent<engine::Canvas>();
    auto& label =
        engine.Scenes().CreateObject("Label", canvasObject).AddComponent<engine::RichTextLabel>();
    label.SetFont("DejaVu Sans:bold");
    label.SetFontSize(96.0f);
    label.SetText("<color=#FF2020>Burn</color> it\n<u color=#2060FF><link=\"card:Tombstone\">"
                  "Tombstone</link></u> <sprite=8>");
    auto& rect = label.GetRectTransform();
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    rect.SetSizeDelta({1400, 400});
    rect.SetAnchoredPosition({200, 400});

    const auto shot = Capture(3);
    ASSERT_NE(shot, nullptr);
    const engine::Screen& screen = engine.GetScreen();
    ASSERT_EQ(shot->Width(), screen.Width());
    ASSERT_EQ(shot->Height(), screen.Height());

    const auto clear = engine::backend::CLEAR_COLOUR;
    const int drawn = shot->Count([&](int r, int g, int b)
                                  { return r != clear.r || g != clear.g || b != clear.b; });
    EXPECT_GT(drawn, shot->Width() * shot->Height() / 100);

    // The label's rectangle, scaled from the 1920 x 1080 reference to the window.
    const float scale = static_cast<float>(screen.Height()) / 1080.0f;
    auto px = [scale](float units) { return static_cast<int>(units * scale); };
    const int left = px(200), bottom = px(400), width = px(1400), height = px(400);
    const int red = shot->Count([](int r, int g, int b) { return r > 200 && g < 80 && b < 80; },
                                left, bottom, width, height);
    const int white = shot->Count([](int r, int g, int b) { return r > 220 && g > 220 && b > 220; },
                                  left, bottom, width, height);
    const int blue = shot->Count([](int r, int g, int b) { return b > 200 && r < 80 && g < 130; },
                                 left, bottom, width, height);
    const int green = shot->Count([](int r, int g, int b) { return g > 200 && r < 60 && b < 90; },
                                  left, bottom, width, height);
    // Letters of the coloured word, plain letters, the link's underline and the coin icon (a
    // solid square of about 96 units a side).
    EXPECT_GT(red, px(40) * px(40));
    EXPECT_GT(white, px(40) * px(40));
    EXPECT_GT(blue, px(200) * std::max(1, px(4)));
    EXPECT_GT(green, px(80) * px(80));
    // Nothing of the label is drawn outside its rectangle's neighbourhood.
    EXPECT_EQ(shot->Count([](int r, int g, int b) { return r > 200 && g < 80 && b < 80; }, 0,
                          bottom + height + px(20), shot->Width(), shot->Height()),
              0);
}

} // namespace
