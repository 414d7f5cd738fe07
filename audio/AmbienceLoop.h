#pragma once

#include "engine/audio/AudioTypes.h"

#include <string>

namespace game
{

// The start and stop shared by the ambience effects, each of which keeps at most one loop or
// snapshot of its own.
struct AmbienceLoop
{
    // Starting, playing or sustaining; a zero or freed handle is not.
    static bool IsPlaying(engine::EventInstance instance);
    // Nothing while the held instance plays; otherwise holds a new looping instance of the path
    // (which stops and releases one registered under the same path) and starts it.
    static void Start(engine::EventInstance& instance, const std::string& path);
    // Stops the held instance at once and releases it.
    static void Stop(engine::EventInstance instance);
};

} // namespace game
