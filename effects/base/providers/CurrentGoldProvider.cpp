#include "effects/base/providers/CurrentGoldProvider.h"

#include "core/GlobalProvider.h"
#include "model/DungeonState.h"

namespace game
{

int CurrentGoldProvider::Value() const
{
    const DungeonState* dungeon = GlobalProvider::Provider().Dungeon();
    return dungeon != nullptr ? dungeon->Gold : 0;
}

} // namespace game
