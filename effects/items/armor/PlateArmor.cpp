#include "effects/items/armor/PlateArmor.h"

#include "effects/items/ActionSupport.h"
#include "model/Belt.h"
#include "model/Tile.h"

namespace game
{

PlateArmor::PlateArmor() = default;

PlateArmor::~PlateArmor() = default;

int PlateArmor::ModifyCost(game::Tile* tileToCheck, int cost) const
{
    const Belt* belt = actions::DungeonBelt();
    if (tileToCheck == nullptr || tileToCheck != GetTile() || belt == nullptr)
    {
        return cost;
    }
    int items = 0;
    for (const auto& tile : belt->SafeNonNullTiles())
    {
        if (tile->AsItem() != nullptr)
        {
            ++items;
        }
    }
    return cost + items;
}

} // namespace game
