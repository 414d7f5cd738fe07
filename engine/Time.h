#pragma once

#include <cstdint>

namespace engine
{

// The frame clocks. Game time is real time multiplied by the time scale, so it stands still
// while the scale is 0; real time always runs. The engine advances both once per frame and the
// game reads them from here, never from a global.
class Time
{
public:
    // Seconds of game time since the previous frame, and since the start.
    double DeltaTime() const { return _deltaTime; }
    double GameTime() const { return _gameTime; }
    // Seconds of real time since the previous frame, and since the start.
    double UnscaledDeltaTime() const { return _unscaledDeltaTime; }
    double RealTime() const { return _realTime; }

    double TimeScale() const { return _timeScale; }
    // Negative or non-finite scales are taken as 0.
    void SetTimeScale(double scale);

    // Frames begun so far; the first Step is frame 1.
    std::uint64_t FrameCount() const { return _frameCount; }

    // Begins a frame that lasted realDeltaSeconds; a negative or non-finite delta counts as 0.
    void Advance(double realDeltaSeconds);

private:
    double _deltaTime = 0.0;
    double _gameTime = 0.0;
    double _unscaledDeltaTime = 0.0;
    double _realTime = 0.0;
    double _timeScale = 1.0;
    std::uint64_t _frameCount = 0;
};

} // namespace engine
