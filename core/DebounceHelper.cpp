/*
 * Keeps the time of the last accepted run per key and drops calls that come too soon after it.
 */
#include "core/DebounceHelper.h"

#include <chrono>

namespace game
{

int DebounceHelper::ThresholdInMillis = 1000;

void DebounceHelper::Debounce(const std::string& key, const std::function<void()>& action)
{
    const auto now = _clock->Now();
    auto it = _eventToTimeMap.find(key);
    if (it != _eventToTimeMap.end() &&
        now - it->second < std::chrono::milliseconds(ThresholdInMillis))
    {
        return;
    }
    // Only accepted calls move the time, so dropped presses don't extend the wait: after a run at
    // 0 ms, 999 is dropped and 1000 runs.
    _eventToTimeMap[key] = now;
    if (action)
    {
        action();
    }
}

void DebounceHelper::Dedupe(const std::string& key, const std::function<void()>& action)
{
    Instance().Debounce(key, action);
}

} // namespace game
