#pragma once

#include <cstdint>

namespace engine
{

// One event or snapshot instance of the audio system; zero is none. Ids are never reused, so a
// handle kept after its instance was freed stays harmless: every call with it does nothing and
// its state reads as stopped.
struct EventInstance
{
    std::uint64_t id = 0;

    explicit operator bool() const { return id != 0; }
    friend bool operator==(EventInstance, EventInstance) = default;
};

enum class PlaybackState
{
    Playing,
    Sustaining,
    Stopped,
    Starting,
    Stopping,
};

enum class StopMode
{
    // The event plays its own release (a fade, a music ending) before it stops.
    AllowFadeOut,
    Immediate,
};

} // namespace engine
