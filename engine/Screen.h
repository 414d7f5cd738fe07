#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine
{

// A size of the drawing surface in pixels.
struct Resolution
{
    int width = 0;
    int height = 0;

    friend bool operator==(const Resolution&, const Resolution&) = default;
};

// What the window system offers the screen: the display's modes, the desktop's size, and the
// window's size and full-screen state to change. The desktop backend installs one; without it
// the screen lists no modes and a change only records the size.
class DisplayModes
{
public:
    virtual ~DisplayModes() = default;
    // The display's modes, each size once, smallest width first (then smallest height).
    virtual std::vector<Resolution> Resolutions() const = 0;
    virtual Resolution Desktop() const = 0;
    virtual bool IsFullScreen() const = 0;
    // Sizes the window (or, full screen, picks the display's mode nearest the size). False,
    // with the reason in error, when the window system refused.
    virtual bool Apply(Resolution size, bool fullScreen, std::string& error) = 0;
};

// The size of the drawing surface in pixels, kept up to date by the backend (window resizes).
class Screen
{
public:
    int Width() const { return _width; }
    int Height() const { return _height; }
    void SetSize(int width, int height)
    {
        _width = width > 0 ? width : 0;
        _height = height > 0 ? height : 0;
    }

    // The window system's side, kept by the screen (the backend that made it hands it over
    // with its window); none detaches it.
    void SetDisplay(std::unique_ptr<DisplayModes> display) { _display = std::move(display); }
    // The display's modes; none without a window system.
    std::vector<Resolution> Resolutions() const;
    // The desktop's size; the screen's own size without a window system.
    Resolution DesktopResolution() const;
    bool IsFullScreen() const { return _display != nullptr && _display->IsFullScreen(); }
    // Whether the display can show a window of the size: a positive size that fits the
    // desktop, or one of the display's modes.
    bool CanShow(Resolution size) const;
    // Resizes the window, keeping the size when the window system refuses (logged).
    bool SetResolution(int width, int height, bool fullScreen);

private:
    int _width = 1920;
    int _height = 1080;
    std::unique_ptr<DisplayModes> _display;
};

} // namespace engine
