#include "rules/ActiveHeroManager.h"

#include "model/Belt.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Effect.h"
#include "model/Hero.h"
#include "model/Tile.h"
#include "model/Unit.h"

namespace game
{

ActiveHeroManager::ChosenUnit& ActiveHeroManager::ChosenUnit::operator=(Unit* unit)
{
    _unit = unit;
    Tile* tile = unit != nullptr ? unit->AsTile() : nullptr;
    _tile = tile != nullptr ? tile->weak_from_this() : std::weak_ptr<Tile>{};
    _isTile = !_tile.expired();
    return *this;
}

Unit* ActiveHeroManager::ChosenUnit::Chosen() const
{
    if (_isTile && _tile.expired())
    {
        return nullptr;
    }
    return _unit;
}

ActiveHeroManager::ChosenUnit::operator Unit*() const
{
    if (Unit* chosen = Chosen())
    {
        return chosen;
    }
    const DungeonState* dungeon = CurrentRun::Dungeon();
    return dungeon != nullptr ? dungeon->Hero.get() : nullptr;
}

ActiveHeroManager& ActiveHeroManager::Instance()
{
    static ActiveHeroManager instance;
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

void ActiveHeroManager::UpdateActiveUnit(Unit* unit)
{
    ActiveUnit = unit;
    if (unit != nullptr)
    {
        Effect::NotifyActiveHeroSwitched(unit->GetProvider());
    }
}

} // namespace game
