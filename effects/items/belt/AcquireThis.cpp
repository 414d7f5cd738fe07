#include "effects/items/belt/AcquireThis.h"

#include "core/Timeline.h"
#include "effects/base/EffectContext.h"
#include "effects/items/board/BoardActionSupport.h"
#include "tasks/AddTileToBeltFromBoardTask.h"

#include <memory>

namespace game
{

AcquireThis::AcquireThis() = default;

AcquireThis::~AcquireThis() = default;

void AcquireThis::Apply()
{
    if (boardactions::CellOf(GetTile(), boardactions::BoardOf(GetTile())) >= 0)
    {
        Timeline::Instance().QueueAction(
            std::make_shared<AddTileToBeltFromBoardTask>(KeepAlive(GetTile()), true));
    }
}

} // namespace game
