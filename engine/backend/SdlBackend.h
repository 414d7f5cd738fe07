#pragma once

#include "engine/backend/Backend.h"
#include "engine/backend/FramePacer.h"
#include "engine/backend/SubBufferPresenter.h"
#include "engine/render/ShownFrame.h"

#include <memory>

struct SDL_Renderer;
struct SDL_Window;

namespace engine
{
class SdlDrawListRenderer;
}

namespace engine::backend
{

// The desktop backend: an SDL window ("Ninecell", resizable, 1280 x 720 at first) with an SDL
// renderer. It turns window, keyboard, pointer and text events into engine calls, draws the
// engine's draw list each frame, and reaches the system clipboard and browser through SDL.
class SdlBackend final : public Backend
{
public:
    static constexpr int DEFAULT_WIDTH = 1280;
    static constexpr int DEFAULT_HEIGHT = 720;

    // The clock and the sleep pace the frames; tests give their own.
    explicit SdlBackend(const MonotonicClock& clock = MonotonicClock::System(),
                        FramePacer::Sleeper sleep = &FramePacer::SleepFor);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    bool Start(Engine& engine, std::string& error) override;
    void PollEvents(Engine& engine) override;
    double FixedFrameSeconds() const override { return 0.0; }
    FileStatus RenderFrame(const std::string& screenshotPath) override;
    void SetClipboardText(const std::string& text) override;
    std::string GetClipboardText() const override;
    void OpenUrl(const std::string& url) override;
    bool OpenAudio(AudioSystem& audio, std::string& error) override;

private:
    FileStatus SaveScreenshot(const std::string& path);
    // Waits out the rest of the display's refresh period when the present came back early,
    // vertical sync or not, so the loop does not spin.
    void PaceFrame();
    // Reads the refresh rate of the display the window is on into the pacer.
    void ReadRefreshRate();

    struct WindowDeleter
    {
        void operator()(SDL_Window* window) const;
    };
    struct RendererDeleter
    {
        void operator()(SDL_Renderer* renderer) const;
    };

    // The renderer is declared after the window so that it is destroyed before it, and the
    // drawer after the renderer, whose textures it holds.
    std::unique_ptr<SDL_Window, WindowDeleter> _window;
    std::unique_ptr<SDL_Renderer, RendererDeleter> _renderer;
    std::unique_ptr<SdlDrawListRenderer> _drawer;
    // Shows only the changed part of a frame, where that saves the processor a copy of the
    // whole window; the back buffer is then the kept picture of the screen. None: frames are
    // swapped whole.
    std::unique_ptr<SubBufferPresenter> _partialPresent;
    // The engine started on, whose draw list each frame shows.
    Engine* _engine = nullptr;
    // The renderer the engine's release of unused assets reaches, while there is one.
    std::shared_ptr<SdlDrawListRenderer*> _releaseTarget =
        std::make_shared<SdlDrawListRenderer*>(nullptr);
    bool _isVideoStarted = false;
    bool _isMinimised = false;
    FramePacer _pacer;
    // The frame on the window: one that would draw the same is not drawn again.
    ShownFrame _shown;
};

} // namespace engine::backend
