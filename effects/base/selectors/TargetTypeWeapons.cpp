#include "effects/base/selectors/TargetTypeWeapons.h"

#include "effects/base/selectors/SelectorSupport.h"
#include "model/Item.h"
#include "model/Tile.h"

namespace game
{

TargetTypeWeapons::TargetTypeWeapons() = default;

TargetTypeWeapons::~TargetTypeWeapons() = default;

Effect::TileList TargetTypeWeapons::ValidTargets() const
{
    return selection::OnBoardWhere(selection::DungeonBoard(),
                                   [](const game::Tile& tile)
                                   {
                                       const Item* item = tile.AsItem();
                                       return item != nullptr && item->ItemType == ItemType::Attack;
                                   });
}

} // namespace game
