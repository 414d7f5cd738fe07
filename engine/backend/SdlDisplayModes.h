#pragma once

#include "engine/Screen.h"

struct SDL_Window;

namespace engine::backend
{

// The display's modes and the window's size as SDL gives them, for the screen's resolution
// choice. The window belongs to the backend, which hands this to the screen while the window
// is open; it only reads and sizes the window.
class SdlDisplayModes final : public DisplayModes
{
public:
    SdlDisplayModes(SDL_Window* window, Screen& screen) : _window(window), _screen(screen) {}

    std::vector<Resolution> Resolutions() const override;
    Resolution Desktop() const override;
    bool IsFullScreen() const override;
    bool Apply(Resolution size, bool fullScreen, std::string& error) override;

private:
    int Display() const;

    SDL_Window* _window;
    Screen& _screen;
};

} // namespace engine::backend
