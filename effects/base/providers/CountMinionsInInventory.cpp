#include "effects/base/providers/CountMinionsInInventory.h"

#include "model/Belt.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Minion.h"

namespace game
{

int ValueProvider::CountMinionsInInventory::Value() const
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon == nullptr || dungeon->Belt == nullptr)
    {
        return 0;
    }
    return static_cast<int>(dungeon->Belt->Minions().size());
}

} // namespace game
