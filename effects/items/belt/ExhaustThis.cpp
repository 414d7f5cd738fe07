#include "effects/items/belt/ExhaustThis.h"

#include "effects/items/ActionSupport.h"
#include "tasks/ExhaustTileTask.h"

namespace game
{

ExhaustThis::ExhaustThis() = default;

ExhaustThis::~ExhaustThis() = default;

void ExhaustThis::Apply()
{
    if (GetTile() != nullptr)
    {
        ExhaustTileTask::Execute(GetTile(), actions::BeltFor(GetTile()), {});
    }
}

} // namespace game
