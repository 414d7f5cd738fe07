/*
 * Runs queued jobs on one thread, started by the first Enqueue. The mutex guards the queue, both
 * counters and the stop flag; _wake tells the thread about work or stopping, and _done tells Flush
 * about progress.
 */
#include "profile/FileWriter.h"

#include "engine/Log.h"

#include <exception>
#include <utility>

namespace game
{

FileWriter::~FileWriter()
{
    {
        std::lock_guard lock(_mutex);
        _isStopping = true;
    }
    _wake.notify_all();
    if (_thread.joinable())
    {
        _thread.join();
    }
}

std::shared_future<FileWriteResult> FileWriter::Enqueue(Job job)
{
    Pending pending{std::move(job), {}};
    // The future is taken before the move below, which gives the promise to the queue.
    std::shared_future<FileWriteResult> result = pending.promise.get_future().share();
    {
        std::lock_guard lock(_mutex);
        _queue.push_back(std::move(pending));
        ++_queuedCount;
        if (!_thread.joinable())
        {
            _thread = std::thread([this] { Run(); });
        }
    }
    _wake.notify_one();
    return result;
}

void FileWriter::Flush()
{
    std::unique_lock lock(_mutex);
    const std::uint64_t target = _queuedCount;
    // With 5 jobs queued and 3 finished, this waits for the count to reach 5 and ignores later
    // jobs. A job must not call Flush: it would wait for itself.
    _done.wait(lock, [&] { return _finishedCount >= target; });
}

void FileWriter::Run()
{
    std::unique_lock lock(_mutex);
    while (true)
    {
        _wake.wait(lock, [&] { return _isStopping || !_queue.empty(); });
        // An empty queue here means stopping, so remaining jobs run first.
        if (_queue.empty())
        {
            return;
        }
        Pending pending = std::move(_queue.front());
        _queue.pop_front();
        // The job runs unlocked, so Enqueue is not held up by slow disk work.
        lock.unlock();

        FileWriteResult result;
        try
        {
            result = pending.job();
        }
        catch (const std::exception& error)
        {
            result.file = engine::FileStatus::Failure(error.what());
            engine::Log::Error("A background write failed: " + result.file.error);
        }
        catch (...)
        {
            result.file = engine::FileStatus::Failure("The write failed with an unknown error");
            engine::Log::Error("A background write failed: " + result.file.error);
        }
        pending.promise.set_value(std::move(result));

        lock.lock();
        ++_finishedCount;
        _done.notify_all();
    }
}

} // namespace game
