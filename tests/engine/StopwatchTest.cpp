/*
 * Checks a stopwatch by playing short scripts against a clock that moves only when told to, so
 * each expected reading is exact and no test waits. Every script starts with a fresh clock and
 * stopwatch; each step then performs its action, advances the clock, and compares the elapsed
 * ticks and the running state. Readings carry over from one step to the next, so the order of
 * steps in a script matters.
 */
#include "engine/Stopwatch.h"

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

using namespace std::chrono_literals;
using engine::ManualClock;
using engine::Stopwatch;

constexpr std::int64_t TICKS_PER_SECOND = Stopwatch::TICKS_PER_SECOND;

// A script of stopwatch operations and clock steps, with the reading expected after each step.
struct Step
{
    const char* action;
    // Time that passes after the action, so it counts only if the action leaves the stopwatch
    // running.
    ManualClock::Duration advance;
    std::int64_t expectedTicks;
    bool expectedRunning;
};

struct Case
{
    const char* name;
    std::vector<Step> steps;
};

// A word that matches no branch does nothing, so a misspelt action shows up only if the step's
// expected values then differ.
void Apply(Stopwatch& stopwatch, const std::string& action)
{
    if (action == "start")
    {
        stopwatch.Start();
    }
    else if (action == "stop")
    {
        stopwatch.Stop();
    }
    else if (action == "reset")
    {
        stopwatch.Reset();
    }
    else if (action == "restart")
    {
        stopwatch.Restart();
    }
}

TEST(StopwatchTest, FollowsEachScript)
{
    // 1500 ms reads as 15,000,000 ticks, so one tick is 100 ns. That makes 150 ns one and a half
    // ticks, read as 1. Thirty days come to 25,920,000,000,000 ticks, far beyond a 32-bit integer.
    const Case cases[] = {
        {"CountsOnlyWhileRunning",
         {{"start", 1500ms, 15'000'000, true},
          {"stop", 2s, 15'000'000, false},
          {"start", 500ms, 20'000'000, true}}},
        {"StartingTwiceKeepsTheFirstStart",
         {{"start", 1s, TICKS_PER_SECOND, true}, {"start", 1s, 2 * TICKS_PER_SECOND, true}}},
        {"StoppingTwiceChangesNothing",
         {{"start", 1s, TICKS_PER_SECOND, true},
          {"stop", 1s, TICKS_PER_SECOND, false},
          {"stop", 1s, TICKS_PER_SECOND, false}}},
        {"ResetStopsAndClears",
         {{"start", 3s, 3 * TICKS_PER_SECOND, true}, {"reset", 1s, 0, false}}},
        {"RestartClearsAndRuns",
         {{"start", 3s, 3 * TICKS_PER_SECOND, true},
          {"stop", 0s, 3 * TICKS_PER_SECOND, false},
          {"restart", 250ms, 2'500'000, true}}},
        {"PartTicksRoundDown", {{"start", 150ns, 1, true}, {"stop", 49ns, 1, false}}},
        {"ThirtyDaysNeedSixtyFourBits",
         {{"start", std::chrono::hours(24 * 30), 30LL * 86'400 * TICKS_PER_SECOND, true}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ManualClock clock;
        Stopwatch stopwatch(clock);
        EXPECT_EQ(stopwatch.ElapsedTicks(), 0);
        for (const Step& step : c.steps)
        {
            SCOPED_TRACE(step.action);
            // The action must come before the advance: swapped, the time of a "start" step would
            // pass while the stopwatch is still stopped.
            Apply(stopwatch, step.action);
            clock.Advance(step.advance);
            EXPECT_EQ(stopwatch.ElapsedTicks(), step.expectedTicks);
            EXPECT_EQ(stopwatch.IsRunning(), step.expectedRunning);
        }
    }
}

} // namespace
