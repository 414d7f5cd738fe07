#pragma once

#include "engine/MonotonicClock.h"

#include <cstdint>

namespace engine
{

// Measures elapsed time over one or more running intervals, like a hand-held stopwatch. It
// reads a monotonic clock, so changes of the wall clock never skew it; the clock must outlive
// the stopwatch.
class Stopwatch
{
public:
    static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;

    explicit Stopwatch(const MonotonicClock& clock = MonotonicClock::System()) : _clock(&clock) {}

    // Starting a running stopwatch, or stopping a stopped one, changes nothing.
    void Start();
    void Stop();
    // Stops and clears the elapsed time.
    void Reset();
    // Clears the elapsed time and starts again.
    void Restart();

    bool IsRunning() const { return _isRunning; }
    // The time of all running intervals so far, including the current one, in 100-ns ticks.
    std::int64_t ElapsedTicks() const;
    double ElapsedSeconds() const;

private:
    MonotonicClock::Duration Elapsed() const;

    const MonotonicClock* _clock;
    MonotonicClock::Duration _accumulated{0};
    MonotonicClock::Duration _startedAt{0};
    bool _isRunning = false;
};

} // namespace engine
