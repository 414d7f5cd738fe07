#pragma once

#include "engine/Stopwatch.h"

#include <cstdint>

namespace game
{

// The run's play-time stopwatch: the ticks stored in the run plus the time played since. It
// lives on an object of the game scene (see TimerObject.cpp) and is made again, fresh, after
// the scene is reloaded; both a new and a resumed run call CreateTimer first.
class TimerObject
{
public:
    static TimerObject& Instance();

    // Stops and zeroes the stopwatch and starts counting from startingTicks (100-ns ticks).
    TimerObject& CreateTimer(std::int64_t startingTicks);
    TimerObject& Start();
    TimerObject& Pause();
    bool IsRunning() const { return _stopwatch.IsRunning(); }
    // 100-ns ticks.
    std::int64_t ElapsedTime() const { return _stopwatch.ElapsedTicks() + _startingTime; }

    // The stopwatch stops while the application is in the background, so time spent away does
    // not count as play, and runs on its return: a player back at the game is playing again,
    // between dungeons too, until the rules pause it.
    void OnApplicationPause(bool paused);

    // Tests step a manual clock; resets the stopwatch.
    void SetClock(const engine::MonotonicClock& clock) { _stopwatch = engine::Stopwatch(clock); }

private:
    engine::Stopwatch _stopwatch;
    std::int64_t _startingTime = 0;
};

} // namespace game
