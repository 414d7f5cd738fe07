#include "engine/MonotonicClock.h"

namespace engine
{
namespace
{

class SteadyClock final : public MonotonicClock
{
public:
    Duration Now() const override
    {
        return std::chrono::duration_cast<Duration>(
            std::chrono::steady_clock::now().time_since_epoch());
    }
};

} // namespace

const MonotonicClock& MonotonicClock::System()
{
    static const SteadyClock clock;
    return clock;
}

} // namespace engine
