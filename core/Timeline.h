#pragma once

#include "core/Task.h"

#include <cstddef>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace game
{

// The process-wide scheduler of game work. It keeps one queue per channel name; the first task
// of a queue is the one running, and when it completes it leaves the queue and the next one
// starts on the same call stack, so a run of tasks that complete inside their own Play has
// finished before the call that queued the first returns. Channels run side by side.
//
// Everything runs on the main thread except the counting queries, which the background run
// save polls; every access to the channel map holds one re-entrant lock, and task starts and
// completion hooks run with it held. The timeline owns queued tasks; callers that complete a
// task later keep their own reference.
class Timeline
{
public:
    static constexpr const char* MAIN_CHANNEL = "main";
    // Synchronous chains nest one level per task; past this depth on one thread, starts are
    // handed to the outermost timeline call (see Timeline.cpp).
    static constexpr int MAX_NESTED_STARTS = 64;
    static constexpr const char* RECOVERY_MESSAGE =
        "A fatal error occurred! Advancing timeline to attempt recovery - ";
    static constexpr const char* FAILURE_MESSAGE = "timeline failure";

    Timeline() = default;
    ~Timeline();
    Timeline(const Timeline&) = delete;
    Timeline& operator=(const Timeline&) = delete;

    static Timeline& Instance();

    // Appends the task to its channel (starting it at once on an idle channel), or drops it
    // and answers false when AllowTaskFilter refuses it.
    bool QueueAction(std::shared_ptr<Task> task);
    // Wraps the action in an ActionTask; a refusal by the filter is silent.
    void QueueAction(std::function<void()> action, std::string channel = {});
    // Appends the task to its channel like QueueAction, without asking the filter: for work
    // the game owes on its own (a death due a moment after the blow), which no tutorial step may
    // refuse.
    void AppendAction(std::shared_ptr<Task> task);
    // Puts the task right behind the running task of its channel, or starts it on an idle
    // channel. The filter is not asked.
    void InsertNextAction(std::shared_ptr<Task> task);
    // Puts the task at index (0 up to the queue's length) of its busy channel without
    // interrupting the running task, or starts it on an idle channel. Index 0 makes the task
    // run right after the running one; several such inserts come out in reverse order.
    void InsertAction(std::shared_ptr<Task> task, int index);

    // All tasks of all channels, running ones included.
    int QueuedEventCount() const;
    // Tasks of the channel ("main" when empty) whose concrete class is exactly eventType;
    // subclasses do not count. A new list, in queue order, head included.
    std::vector<std::shared_ptr<Task>> QueuedTasksOfType(std::type_index eventType,
                                                         std::string_view channel = {}) const;
    int QueuedEventCount(std::type_index eventType, std::string_view channel = {}) const;
    template <class T>
    std::vector<std::shared_ptr<Task>> QueuedTasksOfType(std::string_view channel = {}) const
    {
        return QueuedTasksOfType(typeid(T), channel);
    }
    template <class T> int QueuedEventCount(std::string_view channel = {}) const
    {
        return QueuedEventCount(typeid(T), channel);
    }

    // Whether the task is in its channel's queue (running or waiting); false once it completed
    // or a clearing dropped it.
    bool IsQueued(const Task& task) const;

    // Drops the filter and every channel with its tasks. Running tasks are not told; tasks
    // queued afterwards start new channels and play at once.
    void ClearQueue();

    // When set, QueueAction drops every task for which it answers false.
    TaskFilter AllowTaskFilter;

private:
    enum class StartCause
    {
        IdleChannel,
        AfterCompletion,
    };
    struct DeferredStart
    {
        Timeline* timeline;
        std::shared_ptr<Task> task;
        engine::EventToken token;
        StartCause cause;
    };
    struct ThreadStarts
    {
        int depth = 0;
        std::vector<DeferredStart> deferred;
    };
    // A channel's tasks, head first. Tasks mostly leave from the front, so the front is an
    // offset into the storage instead of an erase that shifts every waiting task; the storage
    // keeps its capacity, so a busy channel does not allocate per task.
    class TaskList
    {
    public:
        using Iterator = std::vector<std::shared_ptr<Task>>::const_iterator;

        bool Empty() const { return _head == _tasks.size(); }
        std::size_t Size() const { return _tasks.size() - _head; }
        const std::shared_ptr<Task>& Front() const { return _tasks[_head]; }
        Iterator begin() const { return _tasks.begin() + static_cast<std::ptrdiff_t>(_head); }
        Iterator end() const { return _tasks.end(); }

        void PushBack(std::shared_ptr<Task> task) { _tasks.push_back(std::move(task)); }
        void Insert(std::size_t index, std::shared_ptr<Task> task);
        // Takes the task out wherever it stands; null when it is not in the list.
        std::shared_ptr<Task> Remove(const Task& task);

    private:
        std::vector<std::shared_ptr<Task>> _tasks;
        std::size_t _head = 0;
    };

    static ThreadStarts& ThisThreadStarts();
    static void DrainDeferredStarts(ThreadStarts& starts, std::exception_ptr& firstFailure);

    void Insert(const std::shared_ptr<Task>& task, int index, bool append);
    void ActionCompleted(Task& task);
    void Start(const std::shared_ptr<Task>& task, StartCause cause);
    void Play(const std::shared_ptr<Task>& task, StartCause cause);
    const TaskList* Find(std::string_view channel) const;

    mutable std::recursive_mutex _mapLock;
    // One list per channel used since the last clearing; an emptied list stays.
    std::map<std::string, TaskList, std::less<>> _channelToActionMap;
};

} // namespace game
