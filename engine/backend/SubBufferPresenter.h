#pragma once

#include "engine/render/ShownFrame.h"

#include <memory>
#include <string>

struct SDL_Renderer;

namespace engine::backend
{

// Shows a frame by copying the pixels that changed from the back buffer to the window, and
// leaves the back buffer as it was, so the next frame needs to draw only what changes again.
//
// Swapping buffers copies the whole window every frame, and a renderer that rasterises in
// software pays for that copy, and for drawing a kept picture onto the fresh back buffer, with
// the processor: a few milliseconds a frame, most of the game's cost at rest. Hardware does it
// for next to nothing, so only a software rasteriser on an X display that can copy part of the
// back buffer (GLX_MESA_copy_sub_buffer) is presented this way.
class SubBufferPresenter
{
public:
    // One for the renderer when it qualifies, else none, with the reason in why.
    static std::unique_ptr<SubBufferPresenter> ForRenderer(SDL_Renderer* renderer,
                                                           std::string& why);

    // Sends what was drawn so far to the back buffer, then copies pixels (counted from the
    // bottom-left corner) to the window. Empty: nothing is shown.
    void Present(const PixelArea& pixels);

    const std::string& RendererName() const { return _rendererName; }

private:
    using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width,
                                   int height);
    // What ForRenderer found; only it can make one.
    struct Found
    {
        SDL_Renderer* renderer;
        void* display;
        unsigned long drawable;
        CopySubBuffer copy;
        std::string rendererName;
    };

public:
    explicit SubBufferPresenter(Found found);

private:
    SDL_Renderer* _renderer;
    void* _display;
    unsigned long _drawable;
    CopySubBuffer _copy;
    std::string _rendererName;
};

} // namespace engine::backend
