#pragma once

#include "engine/Handle.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <type_traits>
#include <utility>

namespace engine
{

struct RoutineTask;
class RoutineHandle;

namespace detail
{
// The scheduler's side of each wait; the awaitables below call these when they suspend.
void SuspendForFrame(RoutineTask* task, std::coroutine_handle<> leaf);
void SuspendForEndOfFrame(RoutineTask* task, std::coroutine_handle<> leaf);
void SuspendForSeconds(RoutineTask* task, std::coroutine_handle<> leaf, double seconds,
                       bool realTime);
void SuspendForCondition(RoutineTask* task, std::coroutine_handle<> leaf,
                         bool (*poll)(void* context), void* context);
void SuspendForRoutine(RoutineTask* task, std::coroutine_handle<> leaf,
                       const RoutineHandle& awaited);
void SetLeaf(RoutineTask* task, std::coroutine_handle<> leaf);
void FinishRoot(RoutineTask* task);
} // namespace detail

// A resumable routine: a C++20 coroutine that returns Routine. Calling a routine function only
// creates it; it runs once started on a host component (Component::StartRoutine), whose first
// step runs at once, inside the call. After that the engine resumes it once per frame, or when
// what it awaits is done. Awaiting another Routine runs that one nested, on the same host, and
// continues when it ends; an exception the nested one throws comes out of the co_await.
//
//     Routine Blink(SceneObject& light)
//     {
//         light.SetActive(false);
//         co_await WaitSeconds(0.5);
//         light.SetActive(true);
//     }
class Routine
{
public:
    struct promise_type
    {
        RoutineTask* task = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr exception;

        Routine get_return_object()
        {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept
        {
            struct FinalAwaiter
            {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<>
                await_suspend(std::coroutine_handle<promise_type> finished) noexcept
                {
                    promise_type& promise = finished.promise();
                    if (promise.continuation)
                    {
                        detail::SetLeaf(promise.task, promise.continuation);
                        return promise.continuation;
                    }
                    detail::FinishRoot(promise.task);
                    return std::noop_coroutine();
                }
                void await_resume() noexcept {}
            };
            return FinalAwaiter{};
        }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept
    {
        if (this != &other)
        {
            Reset();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    explicit operator bool() const { return static_cast<bool>(_handle); }

    // Awaiting a routine runs it nested: its first step runs at once.
    auto operator co_await() & noexcept { return NestedAwaiter{_handle}; }
    auto operator co_await() && noexcept { return NestedAwaiter{_handle}; }

    // Hands the coroutine over to whoever runs it (the scheduler).
    std::coroutine_handle<promise_type> Release() { return std::exchange(_handle, {}); }

private:
    struct NestedAwaiter
    {
        std::coroutine_handle<promise_type> child;

        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) noexcept
        {
            child.promise().task = parent.promise().task;
            child.promise().continuation = parent;
            detail::SetLeaf(parent.promise().task, child);
            return child;
        }
        void await_resume() const
        {
            if (child && child.promise().exception)
            {
                std::rethrow_exception(child.promise().exception);
            }
        }
    };

    explicit Routine(std::coroutine_handle<promise_type> handle) : _handle(handle) {}
    void Reset()
    {
        if (_handle)
        {
            _handle.destroy();
            _handle = {};
        }
    }

    std::coroutine_handle<promise_type> _handle;
};

// How a started routine ended.
enum class RoutineEnd : std::uint8_t
{
    Running = 0,
    Finished = 1,
    // Stopped by handle, with its host, or because its host went inactive.
    Stopped = 2,
    // Ended by an exception, which was logged.
    Failed = 3,
};

// A reference to a started routine. It stays safe to use after the routine ends and after the
// engine is gone. Awaiting it waits until the routine finishes; a routine that is stopped or
// fails never finishes, so whoever awaits it waits until it is stopped itself.
class RoutineHandle
{
public:
    RoutineHandle() = default;
    RoutineHandle(HandleSlot* slot, std::uint32_t generation) : _slot(slot), _generation(generation)
    {
    }

    bool IsRunning() const
    {
        return _slot != nullptr && _slot->generation == _generation && _slot->target != nullptr;
    }
    // None for an empty handle (there is nothing to wait for, so it counts as finished). Once a
    // long-ended routine's slot has been reused its outcome is forgotten and it reads Finished.
    RoutineEnd End() const
    {
        if (_slot == nullptr)
        {
            return RoutineEnd::Finished;
        }
        if (_slot->generation == _generation && _slot->target != nullptr)
        {
            return RoutineEnd::Running;
        }
        if (_slot->generation == _generation + 1 && _slot->target == nullptr)
        {
            return static_cast<RoutineEnd>(_slot->endState);
        }
        return RoutineEnd::Finished;
    }
    bool HasFinished() const { return End() == RoutineEnd::Finished; }
    bool IsEmpty() const { return _slot == nullptr; }

    // Stops the routine if it still runs; a routine that stops itself ends at its next wait.
    void Stop() const;

    RoutineTask* Task() const
    {
        return IsRunning() ? static_cast<RoutineTask*>(_slot->target) : nullptr;
    }

    auto operator co_await() const noexcept
    {
        struct Awaiter
        {
            RoutineHandle awaited;
            bool await_ready() const noexcept { return awaited.HasFinished(); }
            void await_suspend(std::coroutine_handle<Routine::promise_type> waiter) const
            {
                detail::SuspendForRoutine(waiter.promise().task, waiter, awaited);
            }
            void await_resume() const noexcept {}
        };
        return Awaiter{*this};
    }

    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;

private:
    HandleSlot* _slot = nullptr;
    std::uint32_t _generation = 0;
};

// Resumes in the next frame.
struct NextFrame
{
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> leaf) const
    {
        detail::SuspendForFrame(leaf.promise().task, leaf);
    }
    void await_resume() const noexcept {}
};

// Resumes after this frame's late updates (or the next frame's, when awaited after them).
struct EndOfFrame
{
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> leaf) const
    {
        detail::SuspendForEndOfFrame(leaf.promise().task, leaf);
    }
    void await_resume() const noexcept {}
};

// Resumes in the first frame at which this many seconds of game time have passed; game time
// stands still while the time scale is 0. Never sooner than the next frame.
struct WaitSeconds
{
    double seconds = 0.0;
    explicit WaitSeconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> leaf) const
    {
        detail::SuspendForSeconds(leaf.promise().task, leaf, seconds, false);
    }
    void await_resume() const noexcept {}
};

// The same in real time, which runs on whatever the time scale.
struct WaitRealSeconds
{
    double seconds = 0.0;
    explicit WaitRealSeconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> leaf) const
    {
        detail::SuspendForSeconds(leaf.promise().task, leaf, seconds, true);
    }
    void await_resume() const noexcept {}
};

namespace detail
{
// g++ 12 miscompiles a lambda (or any aggregate) built inside a co_await expression: each
// capture is made in a hidden temporary of the routine's frame, copied bit for bit into the
// closure, and both are destroyed, so whatever a capture owns (a shared_ptr, a string) is
// released twice, whether the routine resumes or is destroyed while it waits. No awaiter can
// undo that, since the twin never reaches it. So the waits take a predicate that owns
// something only by name: build it in a statement of its own, and the wait keeps a copy.
//
//     const auto hasLanded = [landed] { return *landed; };
//     co_await WaitUntil(hasLanded);
//
// The same holds for a lambda handed to any other co_await expression.
template <class Predicate>
concept OwnsState = !std::is_trivially_destructible_v<Predicate>;
} // namespace detail

// Continues at once if the predicate already holds; otherwise checks it once per frame, after
// the updates, and resumes in the first frame it holds. The predicate lives in the routine's
// frame, so waiting allocates nothing.
template <class Predicate> class WaitUntil
{
public:
    explicit WaitUntil(const Predicate& predicate) : _predicate(predicate) {}
    explicit WaitUntil(Predicate&& predicate) requires(!detail::OwnsState<Predicate>)
        : _predicate(std::move(predicate))
    {
    }
    // An owning predicate written in place: name it first (see detail::OwnsState).
    explicit WaitUntil(Predicate&& predicate) requires detail::OwnsState<Predicate>
    = delete;
    bool await_ready() { return static_cast<bool>(_predicate()); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> leaf)
    {
        detail::SuspendForCondition(leaf.promise().task, leaf, &Poll, this);
    }
    void await_resume() const noexcept {}

private:
    static bool Poll(void* self)
    {
        return static_cast<bool>(static_cast<WaitUntil*>(self)->_predicate());
    }

    Predicate _predicate;
};

// clang 14 finds the guides of the two rvalue constructors ambiguous; this one settles it.
template <class Predicate> WaitUntil(Predicate) -> WaitUntil<Predicate>;

// Waits as long as the predicate holds.
template <class Predicate> class WaitWhile
{
public:
    explicit WaitWhile(const Predicate& predicate) : _predicate(predicate) {}
    explicit WaitWhile(Predicate&& predicate) requires(!detail::OwnsState<Predicate>)
        : _predicate(std::move(predicate))
    {
    }
    // An owning predicate written in place: name it first (see detail::OwnsState).
    explicit WaitWhile(Predicate&& predicate) requires detail::OwnsState<Predicate>
    = delete;
    bool await_ready() { return !static_cast<bool>(_predicate()); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> leaf)
    {
        detail::SuspendForCondition(leaf.promise().task, leaf, &Poll, this);
    }
    void await_resume() const noexcept {}

private:
    static bool Poll(void* self)
    {
        return !static_cast<bool>(static_cast<WaitWhile*>(self)->_predicate());
    }

    Predicate _predicate;
};

template <class Predicate> WaitWhile(Predicate) -> WaitWhile<Predicate>;

} // namespace engine
