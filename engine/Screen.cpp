/*
 * Answers questions about sizes and resizes the window through the installed DisplayModes, falling
 * back on the screen's own recorded size when there is none. The recorded width and height change
 * here only in that fallback; after a successful Apply they stay as they are until SetSize is
 * called.
 */
#include "engine/Screen.h"

#include "engine/Log.h"

#include <algorithm>

namespace engine
{

std::vector<Resolution> Screen::Resolutions() const
{
    return _display != nullptr ? _display->Resolutions() : std::vector<Resolution>{};
}

Resolution Screen::DesktopResolution() const
{
    return _display != nullptr ? _display->Desktop() : Resolution{_width, _height};
}

bool Screen::CanShow(Resolution size) const
{
    if (size.width <= 0 || size.height <= 0)
    {
        return false;
    }
    const Resolution desktop = DesktopResolution();
    if (size.width <= desktop.width && size.height <= desktop.height)
    {
        return true;
    }
    // Reached only by sizes that exceed the desktop on some side: on a 1920 x 1080 desktop, 1280 x
    // 1200 passes only if that exact mode is listed.
    const std::vector<Resolution> modes = Resolutions();
    return std::find(modes.begin(), modes.end(), size) != modes.end();
}

bool Screen::SetResolution(int width, int height, bool fullScreen)
{
    if (width <= 0 || height <= 0)
    {
        Log::Warning("A screen of " + std::to_string(width) + " x " + std::to_string(height) +
                     " was asked for; the size stays");
        return false;
    }
    if (_display == nullptr)
    {
        SetSize(width, height);
        return true;
    }
    std::string error;
    if (!_display->Apply({width, height}, fullScreen, error))
    {
        Log::Warning("The window cannot be made " + std::to_string(width) + " x " +
                     std::to_string(height) + ": " + error);
        return false;
    }
    return true;
}

} // namespace engine
