#include "engine/Engine.h"
#include "engine/Keyboard.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/backend/Backend.h"
#include "engine/backend/SdlBackend.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/RichTextLabel.h"
#include "tests/engine/PlatformTestHelpers.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <cstdlib>
#include <functional>
#include "tests/support/Sanitizers.h"

#include <gtest/gtest.h>
#include <string>

namespace
{

// The screenshot read back, with a way to count pixels of a kind inside a rectangle of it
// (given from the bottom-left corner, like the engine's screen points).
class Screenshot
{
public:
    explicit Screenshot(const std::string& path)
    {
        if (SDL_Surface* loaded = IMG_Load(path.c_str()))
        {
            _surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Screenshot() { SDL_FreeSurface(_surface); }
    Screenshot(const Screenshot&) = delete;
    Screenshot& operator=(const Screenshot&) = delete;

    bool IsLoaded() const { return _surface != nullptr; }
    int Width() const { return _surface->w; }
    int Height() const { return _surface->h; }

    int Count(const std::function<bool(int r, int g, int b)>& matches, int left = 0,
              int bottom = 0, int width = -1, int height = -1) const
    {
        width = width < 0 ? _surface->w : width;
        height = height < 0 ? _surface->h : height;
        int count = 0;
        for (int y = std::max(0, bottom); y < std::min(_surface->h, bottom + height); ++y)
        {
            for (int x = std::max(0, left); x < std::min(_surface->w, left + width); ++x)
            {
                const auto* p = static_cast<const Uint8*>(_surface->pixels) +
                                (_surface->h - 1 - y) * _surface->pitch + x * 4;
                count += matches(p[0], p[1], p[2]) ? 1 : 0;
            }
        }
        return count;
    }

private:
    SDL_Surface* _surface = nullptr;
};

// Draws a rich label with a coloured word, an underlined link and an inline sprite through the
// desktop backend on a real display (the virtual one in CI) and reads the screenshot back.
TEST(RichTextScreenTest, ColouredTextLinksAndIconsReachTheScreenshot)
{
    if (game::testing::UNDER_SANITIZER)
    {
        GTEST_SKIP() << "the window system's own libraries are not sanitizer-clean";
    }
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0')
    {
        GTEST_SKIP() << "No display; the screen test runs under xvfb-run";
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    enginetest::LogCapture quiet;
    engine::Engine engine;
    engine::backend::SdlBackend backend;
    std::string error;
    ASSERT_TRUE(backend.Start(engine, error)) << error;

    auto coinTexture = engine::Texture::Solid(32, 32, {0.1f, 0.9f, 0.2f, 1}, "coin");
    auto coin = engine::Sprite::FromTexture(*coinTexture, "coin");
    engine.GetFonts().SetInlineSprites([&](int index)
                                       { return index == 8 ? coin.get() : nullptr; });

    auto& canvasObject = engine.Scenes().CreateObject("Canvas");
    canvasObject.AddComponent<engine::Canvas>();
    auto& label = engine.Scenes().CreateObject("Label", canvasObject)
                      .AddComponent<engine::RichTextLabel>();
    label.SetFont("DejaVu Sans:bold");
    label.SetFontSize(96.0f);
    label.SetText("<color=#FF2020>Burn</color> it\n<u color=#2060FF><link=\"card:Tombstone\">"
                  "Tombstone</link></u> <sprite=8>");
    auto& rect = label.GetRectTransform();
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    rect.SetSizeDelta({1400, 400});
    rect.SetAnchoredPosition({200, 400});

    for (int frame = 0; frame < 3; ++frame)
    {
        engine.GetKeyboard().BeginFrame();
        backend.PollEvents(engine);
        engine.Step(1.0 / 60.0);
        ASSERT_TRUE(backend.RenderFrame(""));
    }
    enginetest::TempFolder folder;
    const std::string path = folder / "text.png";
    engine.Step(1.0 / 60.0);
    const engine::FileStatus written = backend.RenderFrame(path);
    ASSERT_TRUE(written) << written.error;
    if (const char* keep = std::getenv("NINECELL_KEEP_SCREENSHOT"))
    {
        SDL_Surface* copy = IMG_Load(path.c_str());
        IMG_SavePNG(copy, keep);
        SDL_FreeSurface(copy);
    }

    Screenshot shot(path);
    ASSERT_TRUE(shot.IsLoaded()) << SDL_GetError();
    const engine::Screen& screen = engine.GetScreen();
    ASSERT_EQ(shot.Width(), screen.Width());
    ASSERT_EQ(shot.Height(), screen.Height());

    const auto clear = engine::backend::CLEAR_COLOUR;
    const int drawn = shot.Count([&](int r, int g, int b)
                                 { return r != clear.r || g != clear.g || b != clear.b; });
    EXPECT_GT(drawn, shot.Width() * shot.Height() / 100);

    // The label's rectangle, scaled from the 1920 x 1080 reference to the window.
    const float scale = static_cast<float>(screen.Height()) / 1080.0f;
    auto px = [scale](float units) { return static_cast<int>(units * scale); };
    const int left = px(200), bottom = px(400), width = px(1400), height = px(400);
    const int red = shot.Count([](int r, int g, int b) { return r > 200 && g < 80 && b < 80; },
                               left, bottom, width, height);
    const int white = shot.Count([](int r, int g, int b) { return r > 220 && g > 220 && b > 220; },
                                 left, bottom, width, height);
    const int blue = shot.Count([](int r, int g, int b) { return b > 200 && r < 80 && g < 130; },
                                left, bottom, width, height);
    const int green = shot.Count([](int r, int g, int b) { return g > 200 && r < 60 && b < 90; },
                                 left, bottom, width, height);
    // Letters of the coloured word, plain letters, the link's underline and the coin icon (a
    // solid square of about 96 units a side).
    EXPECT_GT(red, px(40) * px(40));
    EXPECT_GT(white, px(40) * px(40));
    EXPECT_GT(blue, px(200) * std::max(1, px(4)));
    EXPECT_GT(green, px(80) * px(80));
    // Nothing of the label is drawn outside its rectangle's neighbourhood.
    EXPECT_EQ(shot.Count([](int r, int g, int b) { return r > 200 && g < 80 && b < 80; }, 0,
                         bottom + height + px(20), shot.Width(), shot.Height()),
              0);
}

} // namespace
