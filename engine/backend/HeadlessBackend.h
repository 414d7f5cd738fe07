#pragma once

#include "engine/backend/Backend.h"

#include <string>
#include <vector>

namespace engine::backend
{

// A backend with no window and no devices: a fixed frame step of 1/60 s, a screen of a set
// size (1920 x 1080 unless told otherwise), a clipboard kept in memory, and addresses that are
// only logged (and remembered, so tests can see what would have opened).
class HeadlessBackend final : public Backend
{
public:
    static constexpr double FRAME_SECONDS = 1.0 / 60.0;

    HeadlessBackend() = default;
    HeadlessBackend(int width, int height) : _width(width), _height(height) {}

    // Takes effect at the next event poll, like a window resize.
    void SetScreenSize(int width, int height);
    const std::vector<std::string>& OpenedUrls() const { return _openedUrls; }

    bool Start(Engine& engine, std::string& error) override;
    void PollEvents(Engine& engine) override;
    double FixedFrameSeconds() const override { return FRAME_SECONDS; }
    // The screenshot is the cleared frame: a PNG of the screen's size in the clear colour.
    FileStatus RenderFrame(const std::string& screenshotPath) override;
    void SetClipboardText(const std::string& text) override { _clipboard = text; }
    std::string GetClipboardText() const override { return _clipboard; }
    void OpenUrl(const std::string& url) override;

private:
    int _width = 1920;
    int _height = 1080;
    bool _isSizeChanged = false;
    std::string _clipboard;
    std::vector<std::string> _openedUrls;
};

} // namespace engine::backend
