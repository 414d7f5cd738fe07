#include "rules/BeltUtil.h"

#include "model/Belt.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Item.h"
#include "model/Tile.h"

namespace game
{

bool BeltUtil::HasEquippedWeapon()
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon == nullptr || dungeon->Belt == nullptr)
    {
        return false;
    }
    for (const auto& tile : dungeon->Belt->SafeActiveTiles())
    {
        const Item* item = tile->AsItem();
        if (item != nullptr &&
            (item->ItemType == ItemType::Attack || item->ItemType == ItemType::Ranged))
        {
            return true;
        }
    }
    return false;
}

} // namespace game
