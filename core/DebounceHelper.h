#pragma once

#include "core/Singleton.h"
#include "engine/MonotonicClock.h"

#include <functional>
#include <string>
#include <unordered_map>

namespace game
{

// Lets an action run at most once per second under a text key ("go", "ShowDeck", the focused
// channel followed by a key's name). A press inside the second after the last run is dropped,
// not delayed. Time comes from a monotonic clock, so a change of the wall clock never swallows
// presses; a key that never ran always runs.
class DebounceHelper : public Singleton<DebounceHelper>
{
public:
    static int ThresholdInMillis;

    void Debounce(const std::string& key, const std::function<void()>& action);
    static void Dedupe(const std::string& key, const std::function<void()>& action);

    // Tests step a manual clock; the default is the process's steady clock.
    void SetClock(const engine::MonotonicClock& clock) { _clock = &clock; }
    void Forget() { _eventToTimeMap.clear(); }

private:
    const engine::MonotonicClock* _clock = &engine::MonotonicClock::System();
    std::unordered_map<std::string, engine::MonotonicClock::Duration> _eventToTimeMap;
};

} // namespace game
