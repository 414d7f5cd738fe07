#include "effects/base/providers/EmptyBeltSlotCount.h"

#include "model/Belt.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"

namespace game
{

int ValueProvider::EmptyBeltSlotCount::Value() const
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon == nullptr || dungeon->Belt == nullptr)
    {
        return 0;
    }
    return Belt::SLOT_COUNT - static_cast<int>(dungeon->Belt->SafeNonNullTiles().size());
}

} // namespace game
