#pragma once

#include "engine/MonotonicClock.h"

#include <functional>

namespace engine::backend
{

// Keeps a loop that shows frames from showing them faster than the display refreshes. Vertical
// sync is not trusted: virtual X servers, software renderers and drivers or compositors that
// ignore the swap interval all report it and still return from every present at once. The
// pacer measures the time between presents instead, and when a frame came early it sleeps out
// the rest of the period. Where presents really wait for the display, the frames arrive a
// period apart and it never sleeps.
class FramePacer
{
public:
    using Duration = MonotonicClock::Duration;
    using Sleeper = std::function<void(Duration)>;

    // The rate assumed when the display reports none, or one no display runs at.
    static constexpr int FALLBACK_REFRESH_HZ = 60;
    static constexpr int MIN_REFRESH_HZ = 24;
    static constexpr int MAX_REFRESH_HZ = 1000;

    // Sleeps the calling thread.
    static void SleepFor(Duration duration);

    explicit FramePacer(const MonotonicClock& clock = MonotonicClock::System(),
                        Sleeper sleep = &FramePacer::SleepFor);

    // The display's refresh rate in hertz as the window system reports it: 0 (unknown), a
    // negative or an absurd rate paces at the fallback rate.
    void SetRefreshRate(int hertz);
    int RefreshRate() const { return _refreshHz; }
    Duration Period() const { return _period; }

    // Starts the count from now, so that the first frame is measured from the start and not
    // from the clock's zero.
    void Reset();

    // Called right after each present: when it came less than a period after the one before,
    // sleeps until a period has passed.
    void AfterPresent();

private:
    const MonotonicClock& _clock;
    Sleeper _sleep;
    int _refreshHz = FALLBACK_REFRESH_HZ;
    Duration _period;
    // When the last frame was due to be shown: the frames keep to a steady cadence even though
    // every sleep wakes a little late.
    Duration _lastPresent{0};
};

} // namespace engine::backend
