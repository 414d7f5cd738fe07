/*
 * Checks a FileWriter from the outside: the jobs are small lambdas returning a FileWriteResult,
 * watched through atomics, a promise and the shared futures that Enqueue hands back. The tests
 * cover order and overlap between jobs, what Flush waits for, how an outcome or exception reaches
 * the caller, and what destruction does with a queue that still holds work.
 */
#include "profile/FileWriter.h"

#include <atomic>
#include <future>
#include <gtest/gtest.h>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace
{

using game::FileWriter;
using game::FileWriteResult;

TEST(FileWriterTest, JobsFromManyThreadsRunOneAtATimeInTheOrderEachThreadAsked)
{
    constexpr int THREADS = 8;
    constexpr int JOBS = 150;
    std::mutex mutex;
    std::vector<std::vector<int>> performed(THREADS);
    std::atomic<int> running{0};
    std::atomic<int> overlaps{0};
    {
        FileWriter writer;
        std::vector<std::thread> threads;
        for (int t = 0; t < THREADS; ++t)
        {
            threads.emplace_back(
                [&, t]
                {
                    for (int i = 0; i < JOBS; ++i)
                    {
                        writer.Enqueue(
                            [&, t, i]
                            {
                                // fetch_add returns the value before the addition, so 0 means no
                                // other job was inside; any other value counts as an overlap.
                                if (running.fetch_add(1) != 0)
                                {
                                    ++overlaps;
                                }
                                {
                                    std::lock_guard lock(mutex);
                                    // Thread t asks for 0, 1, ... 149, so its own list must read
                                    // exactly that; the order between threads is not compared.
                                    performed[t].push_back(i);
                                }
                                running.fetch_sub(1);
                                return FileWriteResult{};
                            });
                    }
                });
        }
        for (std::thread& thread : threads)
        {
            thread.join();
        }
        // The joins come first so that all 8 * 150 = 1200 jobs have been asked for before Flush is
        // called.
        writer.Flush();
        std::lock_guard lock(mutex);
        for (int t = 0; t < THREADS; ++t)
        {
            ASSERT_EQ(performed[t].size(), static_cast<std::size_t>(JOBS));
            for (int i = 0; i < JOBS; ++i)
            {
                ASSERT_EQ(performed[t][i], i) << "thread " << t;
            }
        }
    }
    EXPECT_EQ(overlaps.load(), 0);
}

TEST(FileWriterTest, FlushWaitsForEveryJobAskedBeforeIt)
{
    FileWriter writer;
    std::promise<void> gate;
    std::shared_future<void> opened = gate.get_future().share();
    std::atomic<int> done{0};
    writer.Enqueue(
        [opened, &done]
        {
            opened.wait();
            ++done;
            return FileWriteResult{};
        });
    writer.Enqueue(
        [&done]
        {
            ++done;
            return FileWriteResult{};
        });
    // The gate must open from another thread: Flush blocks this one while the first job waits on
    // the gate.
    std::thread opener([&] { gate.set_value(); });
    writer.Flush();
    EXPECT_EQ(done.load(), 2);
    opener.join();
}

TEST(FileWriterTest, TheResultOfEachJobReachesItsCaller)
{
    FileWriter writer;
    std::shared_future<FileWriteResult> ok = writer.Enqueue([] { return FileWriteResult{}; });
    std::shared_future<FileWriteResult> failed = writer.Enqueue(
        []
        {
            FileWriteResult result;
            result.file = engine::FileStatus::Failure("disk full");
            return result;
        });
    // The return type is spelled out because a body that only throws would be deduced as void. The
    // exception comes back as a failed result carrying its message, so get() does not rethrow.
    std::shared_future<FileWriteResult> thrown =
        writer.Enqueue([]() -> FileWriteResult { throw std::runtime_error("no such device"); });
    EXPECT_TRUE(ok.get());
    EXPECT_FALSE(failed.get());
    EXPECT_EQ(failed.get().file.error, "disk full");
    EXPECT_FALSE(thrown.get());
    EXPECT_EQ(thrown.get().file.error, "no such device");
}

TEST(FileWriterTest, DestroyingTheWriterPerformsWhatIsStillQueued)
{
    std::atomic<int> done{0};
    {
        FileWriter writer;
        for (int i = 0; i < 50; ++i)
        {
            writer.Enqueue(
                [&done]
                {
                    ++done;
                    return FileWriteResult{};
                });
        }
    }
    // No Flush was called: the count is read after the block, once the destructor has returned.
    EXPECT_EQ(done.load(), 50);
}

} // namespace
