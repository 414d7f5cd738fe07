#include "engine/backend/FramePacer.h"

#include <chrono>
#include <thread>
#include <utility>

namespace engine::backend
{
namespace
{

FramePacer::Duration PeriodOf(int hertz)
{
    return std::chrono::duration_cast<FramePacer::Duration>(std::chrono::seconds(1)) / hertz;
}

// Frames this much short of the period are left alone: a sleep that short would only add the
// timer's own lateness to a present that does wait for the display.
constexpr FramePacer::Duration TOLERANCE = std::chrono::microseconds(500);

} // namespace

void FramePacer::SleepFor(Duration duration)
{
    std::this_thread::sleep_for(duration);
}

FramePacer::FramePacer(const MonotonicClock& clock, Sleeper sleep)
    : _clock(clock), _sleep(std::move(sleep)), _period(PeriodOf(FALLBACK_REFRESH_HZ))
{
    Reset();
}

void FramePacer::SetRefreshRate(int hertz)
{
    _refreshHz = hertz >= MIN_REFRESH_HZ && hertz <= MAX_REFRESH_HZ ? hertz : FALLBACK_REFRESH_HZ;
    _period = PeriodOf(_refreshHz);
}

void FramePacer::Reset()
{
    _lastPresent = _clock.Now();
}

void FramePacer::AfterPresent()
{
    const Duration due = _lastPresent + _period;
    const Duration now = _clock.Now();
    if (due - now <= TOLERANCE)
    {
        // The frame took its period or more (or presents wait for the display): no sleep, and
        // the next period counts from now.
        _lastPresent = now;
        return;
    }
    _sleep(due - now);
    // A sleep that woke late by more than a period (a busy machine) starts the count afresh
    // rather than letting the next frames run unpaced to catch up.
    const Duration woke = _clock.Now();
    _lastPresent = woke - due > _period ? woke : due;
}

} // namespace engine::backend
