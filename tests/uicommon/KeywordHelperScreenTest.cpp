#include "core/EngineHost.h"
#include "engine/Engine.h"
#include "engine/Keyboard.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/backend/Backend.h"
#include "engine/backend/SdlBackend.h"
#include "engine/render/Canvas.h"
#include "tests/engine/PlatformTestHelpers.h"
#include "tests/support/Sanitizers.h"
#include "text/Colorizer.h"
#include "text/FontResources.h"
#include "ui/common/KeywordHelper.h"
#include "ui/common/KeywordHelperLook.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace game
{
namespace
{

// Counts the pixels of a kind in a rectangle of a screenshot given from the bottom-left.
int CountPixels(SDL_Surface* shot, const std::function<bool(int, int, int)>& matches, int left,
                int bottom, int width, int height)
{
    int count = 0;
    for (int y = std::max(0, bottom); y < std::min(shot->h, bottom + height); ++y)
    {
        for (int x = std::max(0, left); x < std::min(shot->w, left + width); ++x)
        {
            const auto* p =
                static_cast<const Uint8*>(shot->pixels) + (shot->h - 1 - y) * shot->pitch + x * 4;
            count += matches(p[0], p[1], p[2]) ? 1 : 0;
        }
    }
    return count;
}

// The panel drawn through the desktop backend on a real display (the virtual one in CI): a
// dark card against the right edge with gold titles and light explanations, and nothing of it
// on the left half of the screen.
TEST(KeywordHelperScreenTest, ThePanelShowsAgainstTheRightEdge)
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
    struct HostScope
    {
        explicit HostScope(engine::Engine& e) { EngineHost::Install(&e); }
        ~HostScope() { EngineHost::Install(nullptr); }
    } host(engine);
    engine::backend::SdlBackend backend;
    std::string error;
    ASSERT_TRUE(backend.Start(engine, error)) << error;
    FontResources::Install(engine.GetFonts(), "EN");

    engine.Scenes().CreateObject("Interface").AddComponent<engine::Canvas>();
    // The explanations as players read them, icons and links expanded.
    std::vector<KeywordInfo> rows;
    for (const char* id : {"poison", "burn", "block"})
    {
        KeywordInfo info = KeywordUtil::GetKeywordInfo(id);
        info.description = StringResource::Colorizer::Colorize(info.description, true);
        rows.push_back(info);
    }
    KeywordHelper::Show(rows, nullptr);

    for (int frame = 0; frame < 30; ++frame)
    {
        engine.GetKeyboard().BeginFrame();
        backend.PollEvents(engine);
        engine.Step(1.0 / 60.0);
        ASSERT_TRUE(backend.RenderFrame(""));
    }
    enginetest::TempFolder folder;
    const std::string path = folder / "panel.png";
    engine.Step(1.0 / 60.0);
    const engine::FileStatus written = backend.RenderFrame(path);
    ASSERT_TRUE(written) << written.error;
    if (const char* keep = std::getenv("NINECELL_KEEP_SCREENSHOT"))
    {
        SDL_Surface* copy = IMG_Load(path.c_str());
        IMG_SavePNG(copy, keep);
        SDL_FreeSurface(copy);
    }

    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << SDL_GetError();
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    const engine::Screen& screen = engine.GetScreen();
    const float scale = static_cast<float>(screen.Height()) / 1080.0f;
    const int panelWidth = static_cast<int>(KeywordHelperLook::WIDTH * scale);
    const int right = shot->w - panelWidth;

    const auto dark = [](int r, int g, int b) { return r < 45 && g < 30 && b < 25 && r > g; };
    const auto gold = [](int r, int g, int b) { return r > 180 && g > 170 && b < 90; };
    const auto light = [](int r, int g, int b) { return r > 200 && g > 195 && b > 180; };
    EXPECT_GT(CountPixels(shot, dark, right, 0, panelWidth, shot->h), panelWidth * 100);
    EXPECT_GT(CountPixels(shot, gold, right, 0, panelWidth, shot->h), 200);
    EXPECT_GT(CountPixels(shot, light, right, 0, panelWidth, shot->h), 200);
    EXPECT_EQ(CountPixels(shot, dark, 0, 0, shot->w / 2, shot->h), 0);
    SDL_FreeSurface(shot);
}

} // namespace
} // namespace game
