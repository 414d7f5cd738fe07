#include "rules/processors/BerserkerProcessor.h"

#include "model/Belt.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Item.h"

#include <algorithm>

namespace game
{

int BerserkerProcessor::BonusHeroAttack()
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon == nullptr || dungeon->Belt == nullptr)
    {
        return 0;
    }
    const auto selected = dungeon->Belt->SafeActiveTiles();
    const auto weapons =
        std::count_if(selected.begin(), selected.end(),
                      [](const auto& tile)
                      {
                          const Item* item = tile->AsItem();
                          return item != nullptr && item->ItemType == ItemType::Attack;
                      });
    return weapons >= 2 ? BONUS_DAMAGE : 0;
}

} // namespace game
