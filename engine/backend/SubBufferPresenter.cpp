#include "engine/backend/SubBufferPresenter.h"

#include <SDL.h>
#include <array>
#include <cstring>
#include <string_view>
#include <utility>

namespace engine::backend
{
namespace
{

// The few GL and GLX entry points needed, looked up through SDL so that the game links no GL
// library of its own. X types are passed as what they are underneath: a display pointer and
// an XID.
using GetString = const unsigned char* (*)(unsigned int name);
using GetCurrentContext = void* (*)();
using GetCurrentDisplay = void* (*)();
using GetCurrentDrawable = unsigned long (*)();
using QueryContext = int (*)(void* display, void* context, int attribute, int* value);
using QueryExtensionsString = const char* (*)(void* display, int screen);

constexpr unsigned int GL_RENDERER_NAME = 0x1F01;
constexpr int GLX_SCREEN_ATTRIBUTE = 0x800C;

template <class Function> Function Lookup(const char* name)
{
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

// Mesa's rasterisers that run on the processor.
bool IsSoftwareRasteriser(std::string_view name)
{
    constexpr std::array<std::string_view, 3> SOFTWARE{"llvmpipe", "softpipe",
                                                       "Software Rasterizer"};
    for (std::string_view software : SOFTWARE)
    {
        if (name.find(software) != std::string_view::npos)
        {
            return true;
        }
    }
    return false;
}

// Whether a space-separated extension list names the extension, as a whole word.
bool HasExtension(const char* list, std::string_view extension)
{
    std::string_view rest = list != nullptr ? list : "";
    while (!rest.empty())
    {
        const std::size_t end = rest.find(' ');
        if (rest.substr(0, end) == extension)
        {
            return true;
        }
        if (end == std::string_view::npos)
        {
            break;
        }
        rest.remove_prefix(end + 1);
    }
    return false;
}

} // namespace

std::unique_ptr<SubBufferPresenter> SubBufferPresenter::ForRenderer(SDL_Renderer* renderer,
                                                                    std::string& why)
{
    SDL_RendererInfo info{};
    const char* video = SDL_GetCurrentVideoDriver();
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strcmp(info.name, "opengl") != 0 ||
        video == nullptr || std::strcmp(video, "x11") != 0)
    {
        why = "not OpenGL on X11";
        return nullptr;
    }
    // The renderer makes its context current whenever it draws.
    SDL_RenderFlush(renderer);
    const auto getString = Lookup<GetString>("glGetString");
    const auto currentContext = Lookup<GetCurrentContext>("glXGetCurrentContext");
    const auto currentDisplay = Lookup<GetCurrentDisplay>("glXGetCurrentDisplay");
    const auto currentDrawable = Lookup<GetCurrentDrawable>("glXGetCurrentDrawable");
    const auto queryContext = Lookup<QueryContext>("glXQueryContext");
    const auto queryExtensions = Lookup<QueryExtensionsString>("glXQueryExtensionsString");
    const auto copy = Lookup<CopySubBuffer>("glXCopySubBufferMESA");
    if (getString == nullptr || currentContext == nullptr || currentDisplay == nullptr ||
        currentDrawable == nullptr || queryContext == nullptr || queryExtensions == nullptr ||
        copy == nullptr)
    {
        why = "GLX is not reachable";
        return nullptr;
    }
    const auto* rendererName = getString(GL_RENDERER_NAME);
    const std::string name =
        rendererName != nullptr ? reinterpret_cast<const char*>(rendererName) : "";
    if (!IsSoftwareRasteriser(name))
    {
        why = "the driver draws in hardware";
        return nullptr;
    }
    void* context = currentContext();
    void* display = currentDisplay();
    const unsigned long drawable = currentDrawable();
    int screen = 0;
    if (context == nullptr || display == nullptr || drawable == 0 ||
        queryContext(display, context, GLX_SCREEN_ATTRIBUTE, &screen) != 0)
    {
        why = "no current GLX context";
        return nullptr;
    }
    if (!HasExtension(queryExtensions(display, screen), "GLX_MESA_copy_sub_buffer"))
    {
        why = "the display cannot copy part of a frame";
        return nullptr;
    }
    return std::make_unique<SubBufferPresenter>(Found{renderer, display, drawable, copy, name});
}

SubBufferPresenter::SubBufferPresenter(Found found)
    : _renderer(found.renderer), _display(found.display), _drawable(found.drawable),
      _copy(found.copy), _rendererName(std::move(found.rendererName))
{
}

void SubBufferPresenter::Present(const PixelArea& pixels)
{
    if (pixels.IsEmpty())
    {
        return;
    }
    SDL_RenderFlush(_renderer);
    // GL counts from the bottom-left corner too; the copy flushes the drawing itself.
    _copy(_display, _drawable, pixels.x, pixels.y, pixels.width, pixels.height);
}

} // namespace engine::backend
