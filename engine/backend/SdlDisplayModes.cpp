#include "engine/backend/SdlDisplayModes.h"

#include <SDL.h>
#include <algorithm>

namespace engine::backend
{

int SdlDisplayModes::Display() const
{
    const int display = SDL_GetWindowDisplayIndex(_window);
    return display >= 0 ? display : 0;
}

std::vector<Resolution> SdlDisplayModes::Resolutions() const
{
    std::vector<Resolution> sizes;
    const int display = Display();
    const int count = SDL_GetNumDisplayModes(display);
    for (int i = 0; i < count; ++i)
    {
        SDL_DisplayMode mode{};
        if (SDL_GetDisplayMode(display, i, &mode) == 0 && mode.w > 0 && mode.h > 0)
        {
            sizes.push_back({mode.w, mode.h});
        }
    }
    // The same size comes once per refresh rate and pixel format.
    std::sort(sizes.begin(), sizes.end(),
              [](const Resolution& a, const Resolution& b)
              { return a.width != b.width ? a.width < b.width : a.height < b.height; });
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    return sizes;
}

Resolution SdlDisplayModes::Desktop() const
{
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(Display(), &mode) != 0)
    {
        return {_screen.Width(), _screen.Height()};
    }
    return {mode.w, mode.h};
}

bool SdlDisplayModes::IsFullScreen() const
{
    return (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN) != 0;
}

bool SdlDisplayModes::Apply(Resolution size, bool fullScreen, std::string& error)
{
    if (fullScreen)
    {
        SDL_DisplayMode wanted{};
        wanted.w = size.width;
        wanted.h = size.height;
        SDL_DisplayMode closest{};
        if (SDL_GetClosestDisplayMode(Display(), &wanted, &closest) == nullptr ||
            SDL_SetWindowDisplayMode(_window, &closest) != 0 ||
            SDL_SetWindowFullscreen(_window, SDL_WINDOW_FULLSCREEN) != 0)
        {
            error = SDL_GetError();
            return false;
        }
        _screen.SetSize(closest.w, closest.h);
        return true;
    }
    if (IsFullScreen() && SDL_SetWindowFullscreen(_window, 0) != 0)
    {
        error = SDL_GetError();
        return false;
    }
    SDL_SetWindowSize(_window, size.width, size.height);
    SDL_SetWindowPosition(_window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    // The window system confirms the size by an event; the frames until then are laid out for
    // the size asked.
    _screen.SetSize(size.width, size.height);
    return true;
}

} // namespace engine::backend
