#include "tasks/ApplyBuffTask.h"

#include "model/Buff.h"
#include "model/Unit.h"

#include <utility>

namespace game
{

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
