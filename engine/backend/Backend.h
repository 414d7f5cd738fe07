#pragma once

#include "engine/Files.h"

#include <cstdint>
#include <string>

namespace engine
{
class AudioSystem;
class Engine;
} // namespace engine

namespace engine::backend
{

// The colour every frame is cleared to before anything is drawn.
struct ClearColour
{
    std::uint8_t r;
    std::uint8_t g;
    std::uint8_t b;
};
inline constexpr ClearColour CLEAR_COLOUR{18, 20, 28};

// What the application needs from the machine: input and window events, frame output, the
// clipboard and the browser. One implementation draws to a window, the other runs without any
// device for tests and tools; the rest of the engine does not know which one is running. The
// application owns the backend and drives it from the main thread.
class Backend
{
public:
    virtual ~Backend() = default;

    // Opens what the backend needs and tells the engine the screen size. False, with the reason
    // in error, when that is impossible (no display).
    virtual bool Start(Engine& engine, std::string& error) = 0;

    // Hands every event that arrived since the last call to the engine: quit requests, keys,
    // size, focus and pause changes.
    virtual void PollEvents(Engine& engine) = 0;

    // The length of every frame in seconds for a backend with a fixed step, else 0 (the
    // application then measures real time).
    virtual double FixedFrameSeconds() const = 0;

    // Draws the frame and shows it. With a screenshot path, the frame is also written there as
    // a PNG before it is shown, and the result tells whether that worked.
    virtual FileStatus RenderFrame(const std::string& screenshotPath) = 0;

    virtual void SetClipboardText(const std::string& text) = 0;
    virtual std::string GetClipboardText() const = 0;
    // Opens an address (web or "mailto:") in the system's browser.
    virtual void OpenUrl(const std::string& url) = 0;

    // Connects the mix to the machine's sound output. False when there is none: with the
    // reason in error when a device was wanted but could not be opened, with no reason for a
    // backend that has no devices.
    virtual bool OpenAudio(AudioSystem& /*audio*/, std::string& /*error*/) { return false; }
};

} // namespace engine::backend
