/*
 * Checks whom an Event calls on Raise, in which order, and what happens when subscribers change
 * during a raise or from several threads. Handlers append to a local list or counter that the test
 * compares afterwards. Subscribe hands out the token that Unsubscribe needs to remove that
 * handler.
 */
#include "engine/Event.h"

#include <atomic>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace engine
{
namespace
{

using ::testing::ElementsAre;

TEST(EventTest, HandlersRunInSubscriptionOrderAcrossInlineAndOverflowSlots)
{
    Event<int> event;
    std::vector<std::string> calls;
    const EventToken first =
        event.Subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
    event.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
    event.Subscribe([&](int v) { calls.push_back("c" + std::to_string(v)); });
    // Freeing the first inline slot and reusing it must not move the newcomer to the front.
    event.Unsubscribe(first);
    event.Subscribe([&](int v) { calls.push_back("d" + std::to_string(v)); });
    event.Raise(1);
    EXPECT_THAT(calls, ElementsAre("b1", "c1", "d1"));
    EXPECT_EQ(event.SubscriberCount(), 3u);
}

TEST(EventTest, ChangesDuringARaiseTakeEffectAsDocumented)
{
    Event<> event;
    std::vector<std::string> calls;
    // Declared ahead of the first handler, which captures it by reference; it gets its value
    // below, before the raise that reads it.
    EventToken second;
    event.Subscribe(
        [&]
        {
            calls.push_back("first");
            event.Unsubscribe(second); // removed during the raise: not called
            event.Subscribe([&] { calls.push_back("late"); }); // added during it: next raise
        });
    second = event.Subscribe([&] { calls.push_back("second"); });
    event.Raise();
    EXPECT_THAT(calls, ElementsAre("first"));
    calls.clear();
    event.Raise();
    EXPECT_THAT(calls, ElementsAre("first", "late"));
}

TEST(EventTest, AHandlerMayUnsubscribeItselfAndRaiseAgain)
{
    Event<> event;
    int calls = 0;
    EventToken self;
    self = event.Subscribe(
        [&]
        {
            ++calls;
            event.Unsubscribe(self);
            // The handler is already removed here, so this nested raise does not call it again and
            // the recursion ends.
            event.Raise(); // nobody is left to hear it
        });
    event.Raise();
    event.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(event.HasSubscribers());
}

TEST(EventTest, CopyingAnOwnerNeverCopiesSubscribers)
{
    Event<> event;
    event.Subscribe([] {});
    // A copy starts with no subscribers, so handlers registered on the original do not answer for
    // the copy.
    Event<> copy = event;
    EXPECT_FALSE(copy.HasSubscribers());
    // An empty token and one this event never gave out are both ignored.
    event.Unsubscribe(EventToken{});
    event.Unsubscribe(EventToken{12345});
    EXPECT_TRUE(event.HasSubscribers());
}

TEST(EventTest, SubscribingFromManyThreadsLosesNothing)
{
    Event<> event;
    std::atomic<int> calls{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
    {
        threads.emplace_back(
            [&]
            {
                for (int i = 0; i < 100; ++i)
                {
                    const EventToken token = event.Subscribe([&] { ++calls; });
                    if (i % 2 == 0)
                    {
                        event.Unsubscribe(token);
                    }
                }
            });
    }
    for (auto& thread : threads)
    {
        thread.join();
    }
    // Each of the 4 threads subscribes 100 times and removes every second handler, which leaves 4
    // * 50 = 200.
    EXPECT_EQ(event.SubscriberCount(), 200u);
    event.Raise();
    EXPECT_EQ(calls.load(), 200);
}

} // namespace
} // namespace engine
