#pragma once

#include "profile/FileWriteResult.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

namespace game
{

// The one background thread that performs every file write, one at a time and in the order
// asked, so two writes of the same file never overlap and the later request's text is the one
// that stays. Jobs may be queued from any thread. The thread starts with the first job; the
// destructor performs what is still queued and then joins it.
class FileWriter
{
public:
    using Job = std::function<FileWriteResult()>;

    FileWriter() = default;
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;
    ~FileWriter();

    // Queues the job; the future gives its result once it has run. A job that throws ends as a
    // failed write carrying the exception's message.
    std::shared_future<FileWriteResult> Enqueue(Job job);

    // Returns once every job queued before the call has run.
    void Flush();

private:
    struct Pending
    {
        Job job;
        std::promise<FileWriteResult> promise;
    };

    void Run();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _done;
    std::deque<Pending> _queue;
    std::uint64_t _queuedCount = 0;
    std::uint64_t _finishedCount = 0;
    bool _isStopping = false;
    std::thread _thread;
};

} // namespace game
