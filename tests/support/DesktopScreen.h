#pragma once

#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Keyboard.h"
#include "engine/backend/SdlBackend.h"
#include "tests/engine/PlatformTestHelpers.h"
#include "tests/support/Sanitizers.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace game::testing
{

struct Rgb
{
    int r;
    int g;
    int b;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// A screenshot read back in RGBA, its pixels addressed from the bottom-left corner like the
// engine's screen points.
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
    Rgb At(int x, int y) const
    {
        const auto* p = static_cast<const Uint8*>(_surface->pixels) +
                        (_surface->h - 1 - y) * _surface->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }
    // The pixels of a kind inside a rectangle, the whole picture unless given; the rectangle may
    // reach past the edges.
    int Count(const std::function<bool(int r, int g, int b)>& matches, int left = 0, int bottom = 0,
              int width = -1, int height = -1) const
    {
        width = width < 0 ? _surface->w : width;
        height = height < 0 ? _surface->h : height;
        int count = 0;
        for (int y = std::max(0, bottom); y < std::min(_surface->h, bottom + height); ++y)
        {
            for (int x = std::max(0, left); x < std::min(_surface->w, left + width); ++x)
            {
                const Rgb pixel = At(x, y);
                count += matches(pixel.r, pixel.g, pixel.b) ? 1 : 0;
            }
        }
        return count;
    }

private:
    SDL_Surface* _surface = nullptr;
};

// Draws through the desktop backend on a real display (the virtual one in CI): the test builds
// its scene on the engine, then captures a screenshot. Skipped without a display, and under the
// sanitizers, since the window system's own libraries (Mesa's software GL, X11) are not
// instrumented and fill their reports. Set NINECELL_KEEP_SCREENSHOT to a path to keep the
// picture for a look.
class DesktopScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (UNDER_SANITIZER)
        {
            GTEST_SKIP() << "the window system's own libraries are not sanitizer-clean";
        }
        const char* display = std::getenv("DISPLAY");
        if (display == nullptr || *display == '\0')
        {
            GTEST_SKIP() << "No display; the screen test runs under xvfb-run";
        }
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        _engine = std::make_unique<engine::Engine>();
        _backend = std::make_unique<engine::backend::SdlBackend>();
        std::string error;
        ASSERT_TRUE(_backend->Start(*_engine, error)) << error;
    }

    engine::Engine& TheEngine() { return *_engine; }

    // Steps and draws the frames (so that layout and fades settle), then reads the next frame
    // back. None, with the failure reported, when a frame is not drawn or not read.
    std::unique_ptr<Screenshot> Capture(int frames)
    {
        for (int frame = 0; frame < frames; ++frame)
        {
            _engine->GetKeyboard().BeginFrame();
            _backend->PollEvents(*_engine);
            _engine->Step(1.0 / 60.0);
            if (!_backend->RenderFrame(""))
            {
                ADD_FAILURE() << "frame " << frame << " was not drawn";
                return nullptr;
            }
        }
        const std::string path = _folder / "screen.png";
        _engine->Step(1.0 / 60.0);
        const engine::FileStatus written = _backend->RenderFrame(path);
        if (!written)
        {
            ADD_FAILURE() << written.error;
            return nullptr;
        }
        if (const char* keep = std::getenv("NINECELL_KEEP_SCREENSHOT"))
        {
            SDL_Surface* copy = IMG_Load(path.c_str());
            IMG_SavePNG(copy, keep);
            SDL_FreeSurface(copy);
        }
        auto shot = std::make_unique<Screenshot>(path);
        if (!shot->IsLoaded())
        {
            ADD_FAILURE() << SDL_GetError();
            return nullptr;
        }
        return shot;
    }

private:
    enginetest::LogCapture _quiet;
    std::unique_ptr<engine::Engine> _engine;
    std::unique_ptr<engine::backend::SdlBackend> _backend;
    enginetest::TempFolder _folder;
};

} // namespace game::testing
