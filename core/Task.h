#pragma once

#include "engine/Event.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace game
{

class Task;

// What the tutorial and the timeline use to look at tasks: a filter that may refuse one, and
// hooks that hear of one (the hooks get shared ownership, so a step may keep a task and
// complete it later).
using TaskFilter = std::function<bool(const Task&)>;
using TaskHook = std::function<void(const std::shared_ptr<Task>&)>;

// One step of game work played by the Timeline. A task is created, optionally given a
// channel, queued, waits, is started (Play) and ends with exactly one NotifyCompletion, at
// once inside Play or later (an animation, a routine, a tutorial button). Tasks are shared:
// the timeline owns a queued task, and whoever must complete it later keeps a reference.
class Task : public std::enable_shared_from_this<Task>
{
public:
    Task() = default;
    virtual ~Task() = default;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;

    // A fresh GUID text (36 lower-case characters, 8-4-4-4-12). It is drawn on first read:
    // most tasks are never asked, and drawing one for each of the thousands queued per dungeon
    // would cost an entropy read and an allocation apiece.
    const std::string& Id() const;

    // The queue the task runs in; empty until someone sets it (the timeline then uses "main").
    const std::string& Channel() const { return _channel; }
    Task& SetChannel(std::string channel);

    // The simple name of the concrete class, unless code renamed the task to recognise it.
    const std::string& Name() const;
    Task& SetName(std::string name);

    Task& SetAction(std::function<void(Task&)> action);

    // Starts the task's work. The base runs Action with the task, and that action must
    // complete the task, now or later.
    virtual void Play();

    // Raises Completed. Once the timeline has heard it, it has unsubscribed, so a second
    // completion of the same task does nothing.
    void NotifyCompletion();

    std::function<void(Task&)> Action;
    engine::Event<Task&> Completed;

private:
    friend class Timeline;

    std::string _channel;
    std::optional<std::string> _name;
    mutable std::string _id;
    // The timeline's subscription to Completed; set exactly while the timeline runs the task.
    engine::EventToken _timelineToken;
};

} // namespace game
