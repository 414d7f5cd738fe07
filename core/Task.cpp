#include "core/Task.h"

#include "core/TypeName.h"
#include "engine/Guid.h"

#include <stdexcept>
#include <typeinfo>
#include <utility>

namespace game
{

const std::string& Task::Id() const
{
    if (_id.empty())
    {
        _id = engine::NewGuid();
    }
    return _id;
}

Task& Task::SetChannel(std::string channel)
{
    _channel = std::move(channel);
    return *this;
}

const std::string& Task::Name() const
{
    return _name ? *_name : SimpleTypeName(typeid(*this));
}

Task& Task::SetName(std::string name)
{
    _name = std::move(name);
    return *this;
}

Task& Task::SetAction(std::function<void(Task&)> action)
{
    Action = std::move(action);
    return *this;
}

void Task::Play()
{
    if (!Action)
    {
        throw std::logic_error("A plain task was played without an action to run");
    }
    Action(*this);
}

void Task::NotifyCompletion()
{
    // The timeline drops its reference when it hears of the completion; hold one until the
    // raise is over, because the event lives inside this task.
    const std::shared_ptr<Task> keepAlive = weak_from_this().lock();
    Completed.Raise(*this);
}

} // namespace game
