#include "effects/base/providers/TotalCorruptedEnemyCount.h"

#include "core/GlobalProvider.h"
#include "effects/abilities/GlobalStatListener.h"
#include "model/Tile.h"
#include "rules/DungeonUtil.h"

#include <algorithm>
#include <set>
#include <string>

namespace game
{

int TotalCorruptedEnemyCount::Value() const
{
    const GlobalStatListener* listener =
        DungeonUtil::GlobalStatListener(&GlobalProvider::Provider());
    return listener != nullptr ? [&]
    {
        const auto guids = listener->BuffAppliedToMonsters("Corrupted");
        return static_cast<int>(std::set<std::string>(guids.begin(), guids.end()).size());
    }() : 0;
}

} // namespace game
