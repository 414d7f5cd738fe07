#include "engine/Event.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace
{

struct Owner
{
    engine::Event<int> changed;
};

// A listener may destroy the object that owns the event it hears, at once: the raise must stop
// there without touching the freed event (the sanitizer builds catch a read of it).
TEST(EventRaiseTest, AListenerMayDestroyTheEventsOwner)
{
    for (const int listeners : {1, 2, 3, 5})
    {
        SCOPED_TRACE(listeners);
        auto owner = std::make_unique<Owner>();
        int calls = 0;
        owner->changed.Subscribe(
            [&](int)
            {
                ++calls;
                owner.reset();
            });
        for (int i = 1; i < listeners; ++i)
        {
            owner->changed.Subscribe([&](int) { ++calls; });
        }
        owner->changed.Raise(1);
        EXPECT_EQ(owner, nullptr);
        EXPECT_EQ(calls, 1) << "the listeners after the one that destroyed it are not called";
    }
}

TEST(EventRaiseTest, ANestedRaiseThatDestroysTheOwnerEndsTheOuterOneToo)
{
    auto owner = std::make_unique<Owner>();
    int outer = 0;
    owner->changed.Subscribe(
        [&](int depth)
        {
            ++outer;
            if (depth == 0)
            {
                owner->changed.Raise(1);
            }
            else
            {
                owner.reset();
            }
        });
    owner->changed.Subscribe([&](int) { ++outer; });
    owner->changed.Raise(0);
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(outer, 2);
}

TEST(EventRaiseTest, AnEventStaysUsableAfterAListenerThrows)
{
    engine::Event<> event;
    int calls = 0;
    const engine::EventToken thrower = event.Subscribe([] { throw std::runtime_error("boom"); });
    event.Subscribe([&] { ++calls; });
    EXPECT_THROW(event.Raise(), std::runtime_error);
    event.Unsubscribe(thrower);
    event.Raise();
    EXPECT_EQ(calls, 1);
}

} // namespace
