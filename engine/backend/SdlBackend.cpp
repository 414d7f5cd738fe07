#include "engine/backend/SdlBackend.h"

#include "engine/Engine.h"
#include "engine/Keyboard.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/audio/AudioSystem.h"
#include "engine/backend/Png.h"
#include "engine/backend/SdlDisplayModes.h"
#include "engine/backend/SdlKeys.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlDrawListRenderer.h"
#include "engine/ui/SdlInput.h"

#include <SDL.h>
#include <string>
#include <utility>

namespace engine::backend
{
namespace
{

std::string SdlError()
{
    return SDL_GetError();
}

} // namespace

void SdlBackend::WindowDeleter::operator()(SDL_Window* window) const
{
    SDL_DestroyWindow(window);
}

void SdlBackend::RendererDeleter::operator()(SDL_Renderer* renderer) const
{
    SDL_DestroyRenderer(renderer);
}

SdlBackend::SdlBackend(const MonotonicClock& clock, FramePacer::Sleeper sleep)
    : _pacer(clock, std::move(sleep))
{
}

SdlBackend::~SdlBackend()
{
    // The engine may outlive the backend or go first; its event then finds no renderer.
    *_releaseTarget = nullptr;
    _partialPresent.reset();
    _drawer.reset();
    _renderer.reset();
    _window.reset();
    if (_isVideoStarted)
    {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // Other parts of the engine may still use SDL (sound); it is shut down by the last one.
        if (SDL_WasInit(0) == 0)
        {
            SDL_Quit();
        }
    }
}

bool SdlBackend::Start(Engine& engine, std::string& error)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    {
        error = "Cannot start the video system: " + SdlError();
        return false;
    }
    _isVideoStarted = true;

    _window.reset(SDL_CreateWindow("Ninecell", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   DEFAULT_WIDTH, DEFAULT_HEIGHT,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN));
    if (!_window)
    {
        error = "Cannot open a window: " + SdlError();
        return false;
    }
    // Vertical sync paces the loop where the driver offers it; any renderer will do otherwise.
    _renderer.reset(SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_PRESENTVSYNC));
    if (!_renderer)
    {
        _renderer.reset(SDL_CreateRenderer(_window.get(), -1, 0));
    }
    if (!_renderer)
    {
        error = "Cannot create a renderer for the window: " + SdlError();
        return false;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(_renderer.get(), &info) == 0)
    {
        // Reported only: the frames are paced by what the presents measure, not by the flag.
        const bool hasVsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        Log::Info(std::string("Renderer: ") + info.name + (hasVsync ? " with vsync" : ""));
    }

    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(_renderer.get(), &width, &height) != 0)
    {
        SDL_GetWindowSize(_window.get(), &width, &height);
    }
    engine.GetScreen().SetSize(width, height);
    _engine = &engine;
    // The screen sizes the window through it for the game's resolution choice.
    engine.GetScreen().SetDisplay(
        std::make_unique<SdlDisplayModes>(_window.get(), engine.GetScreen()));
    _drawer = std::make_unique<SdlDrawListRenderer>(_renderer.get());
    *_releaseTarget = _drawer.get();
    engine.UnusedAssetsReleased().Subscribe(
        [target = _releaseTarget]
        {
            if (*target != nullptr)
            {
                (*target)->ReleaseUnused();
            }
        });
    std::string why;
    _partialPresent = SubBufferPresenter::ForRenderer(_renderer.get(), why);
    if (_partialPresent)
    {
        Log::Info("Frames show only what changes (" + _partialPresent->RendererName() + ")");
    }
    ReadRefreshRate();
    _pacer.Reset();
    return true;
}

void SdlBackend::PollEvents(Engine& engine)
{
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0)
    {
        FeedSdlInputEvent(event, engine, _window.get(), _renderer.get());
        switch (event.type)
        {
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            // The textures' content is lost: everything is drawn again.
            _shown.Forget();
            break;
        case SDL_QUIT:
            engine.RequestQuit();
            break;
        case SDL_APP_LOWMEMORY:
            engine.NotifyLowMemory();
            break;
        case SDL_KEYDOWN:
            // Held keys repeat; the keyboard wants one press per physical press.
            if (event.key.repeat == 0)
            {
                const KeyCode key = TranslateSdlKey(event.key.keysym.sym);
                if (key != KeyCode::None)
                {
                    engine.GetKeyboard().Press(key);
                }
            }
            break;
        case SDL_KEYUP:
        {
            const KeyCode key = TranslateSdlKey(event.key.keysym.sym);
            if (key != KeyCode::None)
            {
                engine.GetKeyboard().Release(key);
            }
            break;
        }
        case SDL_WINDOWEVENT:
            switch (event.window.event)
            {
            case SDL_WINDOWEVENT_EXPOSED:
                // Part of the window was uncovered (or its content lost): the next frame draws
                // it all again, even when nothing in the scene moved.
                _shown.Forget();
                break;
            case SDL_WINDOWEVENT_CLOSE:
                engine.RequestQuit();
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            {
                _shown.Forget();
                int width = event.window.data1;
                int height = event.window.data2;
                SDL_GetRendererOutputSize(_renderer.get(), &width, &height);
                engine.GetScreen().SetSize(width, height);
                break;
            }
            case SDL_WINDOWEVENT_DISPLAY_CHANGED:
                ReadRefreshRate();
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                engine.NotifyApplicationFocus(true);
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                engine.NotifyApplicationFocus(false);
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                if (!_isMinimised)
                {
                    _isMinimised = true;
                    engine.NotifyApplicationPause(true);
                }
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN:
                _shown.Forget();
                // A minimised window can come back by any of these; pause ends once.
                if (_isMinimised)
                {
                    _isMinimised = false;
                    engine.NotifyApplicationPause(false);
                }
                break;
            default:
                break;
            }
            break;
        default:
            break;
        }
    }
    SyncSdlTextInput(engine);
}

FileStatus SdlBackend::RenderFrame(const std::string& screenshotPath)
{
    if (_engine == nullptr)
    {
        PaceFrame();
        return FileStatus::Success();
    }
    const DrawList& frame = _engine->GetRenderSystem().Frame();
    // A frame that would draw what the window already shows is left out, and one that changes
    // a part of it draws only that part: a scene at rest then costs the renderer nothing. The
    // loop is still paced, so it does not spin either. A screenshot always draws it whole.
    const FrameChange change = screenshotPath.empty() ? _shown.Compare(frame) : FrameChange{};
    _drawer->NoteShown(frame);
    if (change.kind == FrameChange::Kind::None)
    {
        PaceFrame();
        return FileStatus::Success();
    }
    // Cameras that draw into textures go first, so the screen can show their pictures.
    _drawer->DrawOffscreen(frame);
    const Color clear{CLEAR_COLOUR.r / 255.0f, CLEAR_COLOUR.g / 255.0f, CLEAR_COLOUR.b / 255.0f,
                      1.0f};
    bool isPart = change.kind == FrameChange::Kind::Area;
    if (_partialPresent && _partialPresent->IsRefusedOften())
    {
        // The kept picture starts afresh, so this frame is drawn whole.
        Log::Warning("The display keeps refusing partial frames; frames are swapped whole");
        _partialPresent.reset();
        isPart = false;
    }
    if (_partialPresent)
    {
        // The back buffer is not swapped, so it still holds the last frame: only the changed
        // part is drawn over it, and only that part is shown. Until it has the window's size
        // the frame is drawn whole and swapped, and the next one drawn whole again.
        int width = 0;
        int height = 0;
        SDL_GetRendererOutputSize(_renderer.get(), &width, &height);
        const bool fits = _partialPresent->Fits(width, height);
        const bool drawsPart = isPart && fits;
        _drawer->DrawScreenOver(frame, drawsPart ? &change.area : nullptr, clear);
        FileStatus status =
            screenshotPath.empty() ? FileStatus::Success() : SaveScreenshot(screenshotPath);
        _shown.Record(frame, drawsPart ? change : FrameChange{});
        if (fits)
        {
            const Rect all{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
            _partialPresent->Present(CoveredPixels(drawsPart ? change.area : all, width, height));
        }
        else
        {
            _partialPresent->Swap(width, height);
            _shown.Forget();
        }
        PaceFrame();
        return status;
    }
    bool isKeptPart = isPart;
    if (!_drawer->DrawScreenKept(frame, isPart ? &change.area : nullptr, clear))
    {
        isKeptPart = false;
        SDL_SetRenderDrawColor(_renderer.get(), CLEAR_COLOUR.r, CLEAR_COLOUR.g, CLEAR_COLOUR.b,
                               255);
        SDL_RenderClear(_renderer.get());
        _drawer->DrawScreen(frame);
    }
    // The back buffer's content is undefined after presenting, so the screenshot is read first.
    FileStatus status =
        screenshotPath.empty() ? FileStatus::Success() : SaveScreenshot(screenshotPath);
    SDL_RenderPresent(_renderer.get());
    _shown.Record(frame, isKeptPart ? change : FrameChange{});
    PaceFrame();
    return status;
}

FileStatus SdlBackend::SaveScreenshot(const std::string& path)
{
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(_renderer.get(), &width, &height) != 0)
    {
        return FileStatus::Failure("Cannot read the frame's size: " + SdlError());
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr)
    {
        return FileStatus::Failure("Cannot make a surface for the screenshot: " + SdlError());
    }
    FileStatus status = FileStatus::Success();
    if (SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                             surface->pitch) != 0)
    {
        status = FileStatus::Failure("Cannot read the frame's pixels: " + SdlError());
    }
    else
    {
        status = SavePng(surface, path);
    }
    SDL_FreeSurface(surface);
    return status;
}

void SdlBackend::PaceFrame()
{
    _pacer.AfterPresent();
}

void SdlBackend::ReadRefreshRate()
{
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(_window.get());
    const int reported =
        display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 ? mode.refresh_rate : 0;
    _pacer.SetRefreshRate(reported);
    if (reported != _pacer.RefreshRate())
    {
        Log::Info("The display reports a refresh rate of " + std::to_string(reported) +
                  " Hz; frames are paced at " + std::to_string(_pacer.RefreshRate()) + " Hz");
    }
}

void SdlBackend::SetClipboardText(const std::string& text)
{
    if (SDL_SetClipboardText(text.c_str()) != 0)
    {
        Log::Warning("Cannot copy to the clipboard: " + SdlError());
    }
}

std::string SdlBackend::GetClipboardText() const
{
    char* text = SDL_GetClipboardText();
    if (text == nullptr)
    {
        return {};
    }
    std::string copy(text);
    SDL_free(text);
    return copy;
}

void SdlBackend::OpenUrl(const std::string& url)
{
    if (SDL_OpenURL(url.c_str()) != 0)
    {
        Log::Warning("Cannot open " + url + ": " + SdlError());
    }
}

bool SdlBackend::OpenAudio(AudioSystem& audio, std::string& error)
{
    return audio.OpenDevice(error);
}

} // namespace engine::backend
