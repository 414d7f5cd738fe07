/*
 * Checks that work handed to a queue from other threads runs on the thread that pumps it, and that
 * values and exceptions come back through futures. The test thread plays the main thread: it
 * builds the queue and calls RunPending by hand. A worker that waits for a result therefore
 * depends on this thread to keep pumping, so the tests poll instead of blocking. The remaining
 * cases fix the order of actions, the handling of one that throws, and what a future gives once
 * its queue is gone.
 */
#include "engine/MainThreadQueue.h"

#include "engine/Log.h"

#include <atomic>
#include <future>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace
{

using engine::MainThreadQueue;

// Runs the queue on this (the main) thread until the future is ready.
template <class T> void PumpUntilReady(MainThreadQueue& queue, const std::future<T>& future)
{
    // A zero wait only asks for the state. Blocking on the future here would deadlock, because the
    // worker waits for an action that this same thread still has to run.
    while (future.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
    {
        queue.RunPending();
        std::this_thread::yield();
    }
}

TEST(MainThreadQueueTest, InvokeFromAWorkerReturnsTheValueComputedOnTheMainThread)
{
    MainThreadQueue queue;
    const std::thread::id mainThread = std::this_thread::get_id();
    int modelValue = 41;
    std::promise<std::thread::id> ranOn;

    // The async policy matters: a deferred task would start only in get(), wait_for would keep
    // answering deferred rather than ready, and the pump would never end.
    std::future<int> workerResult =
        std::async(std::launch::async,
                   [&]
                   {
                       std::future<int> result = queue.Invoke(
                           [&]
                           {
                               ranOn.set_value(std::this_thread::get_id());
                               // Only the main thread touches modelValue while the worker waits,
                               // so it needs no lock. It goes from 41 to 42, and that 42 travels
                               // through both futures.
                               return ++modelValue;
                           });
                       return result.get();
                   });
    PumpUntilReady(queue, workerResult);
    EXPECT_EQ(workerResult.get(), 42);
    EXPECT_EQ(ranOn.get_future().get(), mainThread);
    EXPECT_EQ(modelValue, 42);
}

TEST(MainThreadQueueTest, InvokeOnTheMainThreadRunsAtOnce)
{
    MainThreadQueue queue;
    std::future<int> result = queue.Invoke([] { return 7; });
    // No RunPending comes before this check, so a ready future means the call ran inside Invoke.
    // ASSERT is used because get() would otherwise wait for a run that never comes.
    ASSERT_EQ(result.wait_for(std::chrono::seconds(0)), std::future_status::ready);
    EXPECT_EQ(result.get(), 7);
    EXPECT_EQ(queue.PendingCount(), 0u);
}

// The exception goes to whoever waits on the future and is neither swallowed nor logged. (The
// worker-side path is the same packaged task; an exception handed across threads is left out
// because the uninstrumented standard library can make the thread sanitizer report it falsely.)
TEST(MainThreadQueueTest, AnExceptionComesOutOfTheFuture)
{
    MainThreadQueue queue;
    std::future<int> result =
        queue.Invoke([]() -> int { throw std::runtime_error("no snapshot"); });
    EXPECT_THROW(result.get(), std::runtime_error);
}

TEST(MainThreadQueueTest, PostsFromManyThreadsAllRunInEachThreadsOrder)
{
    MainThreadQueue queue;
    constexpr int THREADS = 4;
    constexpr int POSTS = 500;
    // One list for each thread, sized up front. The posted actions run in RunPending on this
    // thread, so the lists need no lock although the posts come from four threads.
    std::vector<std::vector<int>> seen(THREADS);
    std::atomic<int> finishedThreads{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < THREADS; ++t)
    {
        workers.emplace_back(
            [&, t]
            {
                for (int i = 0; i < POSTS; ++i)
                {
                    queue.Post([&seen, t, i] { seen[t].push_back(i); });
                }
                // Counted after the last post, so a count of 4 means all 2000 actions have been
                // queued.
                ++finishedThreads;
            });
    }
    // The finished count must be read before the pending count. Read the other way round, a thread
    // could post and finish between the two reads, and the loop would end with actions left in the
    // queue.
    while (finishedThreads.load() < THREADS || queue.PendingCount() > 0)
    {
        queue.RunPending();
        std::this_thread::yield();
    }
    for (auto& worker : workers)
    {
        worker.join();
    }
    for (int t = 0; t < THREADS; ++t)
    {
        SCOPED_TRACE(t);
        ASSERT_EQ(seen[t].size(), static_cast<std::size_t>(POSTS));
        for (int i = 0; i < POSTS; ++i)
        {
            ASSERT_EQ(seen[t][i], i);
        }
    }
}

TEST(MainThreadQueueTest, ActionsPostedWhileRunningWaitForTheNextRun)
{
    MainThreadQueue queue;
    std::vector<std::string> ran;
    queue.Post(
        [&]
        {
            ran.push_back("first");
            queue.Post([&] { ran.push_back("posted by first"); });
        });
    queue.Post([&] { ran.push_back("second"); });
    // This run takes "first" and "second" only. What "first" posts while it runs is left for the
    // second call, so an action that keeps posting cannot hold one run forever.
    queue.RunPending();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    queue.RunPending();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "posted by first"}));
}

TEST(MainThreadQueueTest, AThrowingActionIsLoggedAndTheRestStillRun)
{
    MainThreadQueue queue;
    std::vector<std::string> errors;
    engine::Log::SetConsoleEnabled(false);
    const auto token = engine::Log::Received().Subscribe(
        [&errors](engine::LogLevel level, const std::string& text)
        {
            if (level == engine::LogLevel::Error)
            {
                errors.push_back(text);
            }
        });
    bool laterRan = false;
    queue.Post([] { throw std::runtime_error("action broke"); });
    queue.Post([&] { laterRan = true; });
    queue.RunPending();
    // Unsubscribed before the checks, because a failing ASSERT leaves the test at once and the
    // handler would keep a reference to the dead errors list.
    engine::Log::Received().Unsubscribe(token);
    engine::Log::SetConsoleEnabled(true);
    EXPECT_TRUE(laterRan);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("action broke"), std::string::npos);
}

TEST(MainThreadQueueTest, AWorkerWaitingWhenTheQueueIsDroppedIsReleased)
{
    std::future<int> result;
    {
        MainThreadQueue queue;
        std::thread worker([&] { result = queue.Invoke([] { return 1; }); });
        // Joining makes the worker's write to result visible here and ends the thread before the
        // queue goes. The action is still pending then, as nobody called RunPending.
        worker.join();
    }
    // Destroying a packaged task that never ran breaks its promise, so get() throws future_error
    // instead of waiting forever.
    EXPECT_THROW(result.get(), std::future_error);
}

} // namespace
