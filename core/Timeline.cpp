#include "core/Timeline.h"

#include "core/ActionTask.h"
#include "core/Tutorial.h"
#include "core/TutorialStepSource.h"
#include "engine/Log.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace game
{

// Why starts are sometimes deferred: a task that completes inside its own Play starts the next
// head from inside that completion, so a chain of N such tasks nests N levels of Play,
// completion and start on one stack. Content produces chains long enough to exhaust a thread's
// stack (and far sooner under sanitizers). Ordinary chains keep the exact nested order. Once
// MAX_NESTED_STARTS timeline-started Plays are active on this thread, a head that is due to start
// is subscribed at once (it counts as running) but its Play is handed to the outermost timeline
// frame on this thread, which plays the handed-over tasks in order before it returns. The whole
// chain still finishes inside the outer call and in the same order; only code that runs after a
// completion inside a deep Play now runs before, not after, the next task's Play.

namespace
{

constexpr std::size_t COMPACT_AFTER = 64;

std::string DescribeCurrentException()
{
    try
    {
        throw;
    }
    catch (const std::exception& e)
    {
        return e.what();
    }
    catch (...)
    {
        return "exception of unknown type";
    }
}

void AnnounceAdded(const std::shared_ptr<Task>& task)
{
    const std::shared_ptr<Tutorial> step = TutorialStepSource::StepForAddedTasks();
    if (step && step->OnTaskAdded)
    {
        step->OnTaskAdded(task);
    }
}

void AnnounceCompleted(const std::shared_ptr<Task>& task)
{
    const std::shared_ptr<Tutorial> step = TutorialStepSource::StepForCompletedTasks();
    if (step && step->OnTaskCompleted)
    {
        step->OnTaskCompleted(task);
    }
}

void DefaultToMain(Task& task)
{
    if (task.Channel().empty())
    {
        task.SetChannel(Timeline::MAIN_CHANNEL);
    }
}

void RequireTask(const std::shared_ptr<Task>& task)
{
    if (!task)
    {
        throw std::invalid_argument("The timeline was handed a null task");
    }
}

} // namespace

Timeline::~Timeline()
{
    // Running tasks may outlive this timeline; they must not call back into it.
    for (auto& [channel, list] : _channelToActionMap)
    {
        for (auto& task : list)
        {
            task->Completed.Unsubscribe(task->_timelineToken);
            task->_timelineToken = {};
        }
    }
}

Timeline& Timeline::Instance()
{
    static Timeline instance;
    return instance;
}

bool Timeline::QueueAction(std::shared_ptr<Task> task)
{
    RequireTask(task);
    if (AllowTaskFilter && !AllowTaskFilter(*task))
    {
        return false;
    }
    AnnounceAdded(task);
    DefaultToMain(*task);
    Insert(task, 0, true);
    return true;
}

void Timeline::AppendAction(std::shared_ptr<Task> task)
{
    RequireTask(task);
    AnnounceAdded(task);
    DefaultToMain(*task);
    Insert(task, 0, true);
}

void Timeline::QueueAction(std::function<void()> action, std::string channel)
{
    auto task = std::make_shared<ActionTask>(std::move(action));
    task->SetChannel(std::move(channel));
    QueueAction(std::move(task));
}

void Timeline::InsertNextAction(std::shared_ptr<Task> task)
{
    RequireTask(task);
    DefaultToMain(*task);
    int position = 0;
    {
        std::lock_guard lock(_mapLock);
        const TaskList* list = Find(task->Channel());
        position = list != nullptr && !list->Empty() ? 1 : 0;
    }
    InsertAction(std::move(task), position);
}

void Timeline::InsertAction(std::shared_ptr<Task> task, int index)
{
    RequireTask(task);
    DefaultToMain(*task);
    AnnounceAdded(task);
    Insert(task, index, false);
}

void Timeline::Insert(const std::shared_ptr<Task>& task, int index, bool append)
{
    std::lock_guard lock(_mapLock);
    TaskList& list = _channelToActionMap.try_emplace(task->Channel()).first->second;
    if (!list.Empty())
    {
        if (append)
        {
            list.PushBack(task);
            return;
        }
        if (index < 0 || static_cast<std::size_t>(index) > list.Size())
        {
            throw std::out_of_range("Cannot insert a task at index " + std::to_string(index) +
                                    " of channel \"" + task->Channel() + "\", which holds " +
                                    std::to_string(list.Size()) + " tasks");
        }
        list.Insert(static_cast<std::size_t>(index), task);
        return;
    }
    list.PushBack(task);
    Start(task, StartCause::IdleChannel);
}

void Timeline::ActionCompleted(Task& task)
{
    std::lock_guard lock(_mapLock);
    task.Completed.Unsubscribe(task._timelineToken);
    task._timelineToken = {};

    const auto channel = _channelToActionMap.find(task.Channel());
    if (channel == _channelToActionMap.end())
    {
        return;
    }
    const std::shared_ptr<Task> completed = channel->second.Remove(task);
    if (!completed)
    {
        // A task dropped by ClearQueue; the list now belongs to tasks queued since.
        return;
    }

    AnnounceCompleted(completed);

    // The hook may have queued, inserted, completed or cleared: look the channel up again.
    const TaskList* after = Find(completed->Channel());
    if (after == nullptr)
    {
        return;
    }
    if (after->Empty())
    {
        // A sequence on a channel of its own leaves nothing behind once it is over; kept lists
        // would slow every later count and lookup for the rest of the session.
        if (completed->Channel() != MAIN_CHANNEL)
        {
            _channelToActionMap.erase(completed->Channel());
        }
        return;
    }
    const std::shared_ptr<Task> head = after->Front();
    if (head->_timelineToken)
    {
        return; // already running
    }
    Start(head, StartCause::AfterCompletion);
}

Timeline::ThreadStarts& Timeline::ThisThreadStarts()
{
    thread_local ThreadStarts starts;
    return starts;
}

void Timeline::Start(const std::shared_ptr<Task>& task, StartCause cause)
{
    task->_timelineToken =
        task->Completed.Subscribe([this](Task& completed) { ActionCompleted(completed); });

    ThreadStarts& starts = ThisThreadStarts();
    if (starts.depth >= MAX_NESTED_STARTS)
    {
        starts.deferred.push_back(DeferredStart{this, task, task->_timelineToken, cause});
        return;
    }
    if (starts.depth > 0)
    {
        Play(task, cause);
        return;
    }

    // The outermost start on this thread: it plays whatever deeper starts handed over.
    std::exception_ptr failure;
    try
    {
        Play(task, cause);
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    DrainDeferredStarts(starts, failure);
    if (failure)
    {
        std::rethrow_exception(failure);
    }
}

void Timeline::DrainDeferredStarts(ThreadStarts& starts, std::exception_ptr& firstFailure)
{
    // Plays handed over during this drain are appended and played in turn. A failure does not
    // stop the drain: the tasks behind it belong to other chains, which must not stall.
    for (std::size_t next = 0; next < starts.deferred.size(); ++next)
    {
        DeferredStart start = std::move(starts.deferred[next]);
        try
        {
            std::lock_guard lock(start.timeline->_mapLock);
            // A task completed before its turn to play has nothing left to do.
            if (start.task->_timelineToken == start.token)
            {
                start.timeline->Play(start.task, start.cause);
            }
        }
        catch (...)
        {
            if (!firstFailure)
            {
                firstFailure = std::current_exception();
            }
        }
    }
    starts.deferred.clear();
}

void Timeline::Play(const std::shared_ptr<Task>& task, StartCause cause)
{
    ThreadStarts& starts = ThisThreadStarts();
    struct DepthScope
    {
        int& depth;
        explicit DepthScope(int& d) : depth(d) { ++depth; }
        ~DepthScope() { --depth; }
    } scope(starts.depth);

    try
    {
        task->Play();
    }
    catch (...)
    {
        // The exception's text stands in for a stack trace, which C++ cannot recover here.
        const std::string trace = DescribeCurrentException();
        engine::Log::Error(RECOVERY_MESSAGE + trace);
        // Completing the failed task lets its channel go on: it leaves the queue and the task
        // behind it starts. A task that fails as the first of an idle channel is handled the
        // same way, so that it cannot hold its channel for ever; its caller still gets the
        // exception. If the next task fails too, its own exception is the one that goes out.
        task->NotifyCompletion();
        if (cause == StartCause::IdleChannel)
        {
            throw;
        }
        throw std::runtime_error(FAILURE_MESSAGE + trace);
    }
}

const Timeline::TaskList* Timeline::Find(std::string_view channel) const
{
    const auto it = _channelToActionMap.find(channel);
    return it == _channelToActionMap.end() ? nullptr : &it->second;
}

int Timeline::QueuedEventCount() const
{
    std::lock_guard lock(_mapLock);
    std::size_t count = 0;
    for (const auto& [channel, list] : _channelToActionMap)
    {
        count += list.Size();
    }
    return static_cast<int>(count);
}

std::vector<std::shared_ptr<Task>> Timeline::QueuedTasksOfType(std::type_index eventType,
                                                               std::string_view channel) const
{
    std::lock_guard lock(_mapLock);
    std::vector<std::shared_ptr<Task>> found;
    const TaskList* list = Find(channel.empty() ? std::string_view(MAIN_CHANNEL) : channel);
    if (list == nullptr)
    {
        return found;
    }
    for (const auto& task : *list)
    {
        const Task& queued = *task;
        if (std::type_index(typeid(queued)) == eventType)
        {
            found.push_back(task);
        }
    }
    return found;
}

int Timeline::QueuedEventCount(std::type_index eventType, std::string_view channel) const
{
    return static_cast<int>(QueuedTasksOfType(eventType, channel).size());
}

bool Timeline::IsQueued(const Task& task) const
{
    std::lock_guard lock(_mapLock);
    const TaskList* list = Find(task.Channel());
    return list != nullptr &&
           std::any_of(list->begin(), list->end(),
                       [&task](const auto& queued) { return queued.get() == &task; });
}

void Timeline::ClearQueue()
{
    // The dropped tasks are destroyed after the map is already empty and the lock released,
    // so whatever their destruction sets off finds a consistent timeline.
    std::map<std::string, TaskList, std::less<>> dropped;
    std::lock_guard lock(_mapLock);
    AllowTaskFilter = nullptr;
    dropped.swap(_channelToActionMap);
}

void Timeline::TaskList::Insert(std::size_t index, std::shared_ptr<Task> task)
{
    if (index == 0 && _head > 0)
    {
        _tasks[--_head] = std::move(task);
        return;
    }
    _tasks.insert(_tasks.begin() + static_cast<std::ptrdiff_t>(_head + index), std::move(task));
}

std::shared_ptr<Task> Timeline::TaskList::Remove(const Task& task)
{
    const auto first = _tasks.begin() + static_cast<std::ptrdiff_t>(_head);
    const auto position = std::find_if(
        first, _tasks.end(), [&task](const auto& queued) { return queued.get() == &task; });
    if (position == _tasks.end())
    {
        return nullptr;
    }
    std::shared_ptr<Task> removed = std::move(*position);
    if (position == first)
    {
        ++_head;
    }
    else
    {
        _tasks.erase(position);
    }
    if (_head == _tasks.size())
    {
        _tasks.clear();
        _head = 0;
    }
    else if (_head >= COMPACT_AFTER && _head * 2 >= _tasks.size())
    {
        // Drop the spent front once it outweighs the waiting tasks: amortised O(1) per task.
        _tasks.erase(_tasks.begin(), _tasks.begin() + static_cast<std::ptrdiff_t>(_head));
        _head = 0;
    }
    return removed;
}

} // namespace game
