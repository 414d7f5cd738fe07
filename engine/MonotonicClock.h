#pragma once

#include <chrono>

namespace engine
{

// A clock that only moves forward, for measuring intervals (debouncing, timeouts). It is
// unaffected by changes of the wall clock. Tests use ManualClock and step it themselves.
class MonotonicClock
{
public:
    using Duration = std::chrono::nanoseconds;

    virtual ~MonotonicClock() = default;
    virtual Duration Now() const = 0;

    // The process's steady clock.
    static const MonotonicClock& System();
};

class ManualClock final : public MonotonicClock
{
public:
    Duration Now() const override { return _now; }
    void Advance(Duration by) { _now += by; }

private:
    Duration _now{std::chrono::hours(1)};
};

} // namespace engine
