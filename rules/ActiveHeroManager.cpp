#include "rules/ActiveHeroManager.h"

#include "model/Belt.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Hero.h"
#include "model/Tile.h"

namespace game
{

ActiveHeroManager& ActiveHeroManager::Instance()
{
    static ActiveHeroManager instance;
    // With no minion in the belt nobody can stand in for the hero, so every read hands the
    // fight back to the dungeon's hero.
    DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon != nullptr && dungeon->Belt != nullptr)
    {
        bool hasMinion = false;
        for (const auto& tile : dungeon->Belt->Tiles)
        {
            hasMinion = hasMinion || (tile != nullptr && tile->AsMinion() != nullptr);
        }
        if (!hasMinion)
        {
            instance.ActiveUnit = dungeon->Hero.get();
        }
    }
    return instance;
}

} // namespace game
