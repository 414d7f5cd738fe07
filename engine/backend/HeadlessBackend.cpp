/*
 * Runs the engine without a window: a new screen size is stored with a flag, and the next Start or
 * PollEvents hands it to the engine's screen and clears the flag.
 */
#include "engine/backend/HeadlessBackend.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/backend/Png.h"

namespace engine::backend
{

void HeadlessBackend::SetScreenSize(int width, int height)
{
    _width = width;
    _height = height;
    _isSizeChanged = true;
}

bool HeadlessBackend::Start(Engine& engine, std::string& /*error*/)
{
    engine.GetScreen().SetSize(_width, _height);
    // The engine has just been given this size, so the first poll need not set it again.
    _isSizeChanged = false;
    return true;
}

void HeadlessBackend::PollEvents(Engine& engine)
{
    if (_isSizeChanged)
    {
        engine.GetScreen().SetSize(_width, _height);
        _isSizeChanged = false;
    }
}

FileStatus HeadlessBackend::RenderFrame(const std::string& screenshotPath)
{
    if (screenshotPath.empty())
    {
        // Without a path there is nothing to do, which counts as success.
        return FileStatus::Success();
    }
    return SaveClearedFramePng(_width, _height, screenshotPath);
}

void HeadlessBackend::OpenUrl(const std::string& url)
{
    Log::Info("Would open " + url + " (no browser without a window)");
    _openedUrls.push_back(url);
}

} // namespace engine::backend
