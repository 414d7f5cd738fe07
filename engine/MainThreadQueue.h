#pragma once

#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine
{

// Actions that other threads hand to the main thread. Post and Invoke may be called from any
// thread; RunPending runs on the main thread once per frame. Model objects are touched on the
// main thread only, so a worker that needs one asks through here and waits on the future.
class MainThreadQueue
{
public:
    // The thread that constructs the queue is taken as the main thread.
    MainThreadQueue();

    void Post(std::function<void()> action);

    // Runs fn on the main thread and delivers its result (or its exception) through the future.
    // Called on the main thread itself, fn runs at once: waiting for the next frame there would
    // block the very thread that has to run it.
    template <class F> auto Invoke(F&& fn) -> std::future<std::invoke_result_t<std::decay_t<F>&>>
    {
        using Result = std::invoke_result_t<std::decay_t<F>&>;
        // std::function needs a copyable target, so the one-shot task is shared with it.
        auto task = std::make_shared<std::packaged_task<Result()>>(std::forward<F>(fn));
        auto future = task->get_future();
        if (IsMainThread())
        {
            (*task)();
        }
        else
        {
            Post([task] { (*task)(); });
        }
        return future;
    }

    // Runs the actions posted before this call, in posting order. Actions they post run on the
    // next call, so a self-posting action cannot stall a frame. An action that throws is logged
    // and the rest still run.
    void RunPending();

    bool IsMainThread() const { return std::this_thread::get_id() == _mainThread; }
    std::size_t PendingCount() const;

private:
    std::thread::id _mainThread;
    mutable std::mutex _mutex;
    std::vector<std::function<void()>> _pending;
    // Swapped with _pending each frame so that running the queue allocates nothing.
    std::vector<std::function<void()>> _running;
    // Touched on the main thread only.
    bool _isRunning = false;
};

} // namespace engine
