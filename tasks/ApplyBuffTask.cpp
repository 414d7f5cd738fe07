#include "tasks/ApplyBuffTask.h"

#include "model/Buff.h"
#include "model/Unit.h"

#include <utility>

namespace game
{

ApplyBuffTask::ApplyBuffTask(Unit* unit, std::shared_ptr<Buff> buff)
    : _unit(unit), _buff(std::move(buff))
{
}

void ApplyBuffTask::Play()
{
    Execute(_unit, _buff);
    NotifyCompletion();
}

void ApplyBuffTask::Execute(Unit* unit, std::shared_ptr<Buff> buff)
{
    if (unit == nullptr || buff == nullptr)
    {
        return;
    }
    buff->Attach(unit);
    unit->ApplyBuff(std::move(buff));
}

} // namespace game
