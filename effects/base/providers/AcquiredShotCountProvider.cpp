#include "effects/base/providers/AcquiredShotCountProvider.h"

#include "core/GlobalProvider.h"
#include "effects/abilities/GlobalStatListener.h"
#include "model/Tile.h"
#include "rules/DungeonUtil.h"

#include <algorithm>
#include <set>
#include <string>

namespace game
{

int AcquiredShotCountProvider::Value() const
{
    const GlobalStatListener* listener =
        DungeonUtil::GlobalStatListener(&GlobalProvider::Provider());
    return listener != nullptr
               ? static_cast<int>(std::count_if(
                     listener->AcquiredTileList.begin(), listener->AcquiredTileList.end(),
                     [](const auto& tile) { return tile != nullptr && tile->isShot; }))
               : 0;
}

} // namespace game
