/*
 * Sums the finished intervals and adds the open one, counted from its start, only while running.
 * Readings therefore never alter the state and can be taken at any time.
 */
#include "engine/Stopwatch.h"

namespace engine
{

void Stopwatch::Start()
{
    if (_isRunning)
    {
        return;
    }
    _startedAt = _clock->Now();
    _isRunning = true;
}

void Stopwatch::Stop()
{
    if (!_isRunning)
    {
        return;
    }
    // Banks the interval just closed, so a later Start continues the total.
    _accumulated += _clock->Now() - _startedAt;
    _isRunning = false;
}

void Stopwatch::Reset()
{
    _accumulated = MonotonicClock::Duration{0};
    _isRunning = false;
}

void Stopwatch::Restart()
{
    _accumulated = MonotonicClock::Duration{0};
    _startedAt = _clock->Now();
    _isRunning = true;
}

std::int64_t Stopwatch::ElapsedTicks() const
{
    // Whole ticks, rounded down: the nanosecond count fits 64 bits for 292 years.
    return static_cast<std::int64_t>(Elapsed().count() / 100);
}

double Stopwatch::ElapsedSeconds() const
{
    // Goes through whole ticks, so 250 ns counts as 2 ticks, or 0.0000002 s.
    return static_cast<double>(ElapsedTicks()) / TICKS_PER_SECOND;
}

MonotonicClock::Duration Stopwatch::Elapsed() const
{
    return _isRunning ? _accumulated + (_clock->Now() - _startedAt) : _accumulated;
}

} // namespace engine
