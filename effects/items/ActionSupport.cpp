/*
 * Finds the belt, hero and monsters that action effects work on, and wraps a few steps on them so
 * that a missing object gives none or no action. The lookups start from the current run's dungeon
 * or from the belt manager on each call and keep nothing between calls. The belt lookups fall back
 * to the dungeon's belt, so they return null only when that is missing too.
 */
#include "effects/items/ActionSupport.h"

#include "core/Provider.h"
#include "effects/base/EffectContext.h"
#include "effects/base/providers/ConstantSupplier.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Monster.h"
#include "model/Tile.h"
#include "model/ViewSync.h"
#include "rules/BeltManager.h"
#include "tasks/SelectTileInBeltTask.h"

namespace game::actions
{

Belt* CurrentBelt()
{
    // The belt manager is asked first, so a companion's belt wins over the hero's while it is in
    // use.
    Belt* belt = BeltManager::Instance().CurrentBelt();
    return belt != nullptr ? belt : DungeonBelt();
}

Belt* DungeonBelt()
{
    DungeonState* dungeon = CurrentRun::Dungeon();
    // The dungeon keeps ownership; the raw pointer must not be deleted or kept beyond it.
    return dungeon != nullptr ? dungeon->Belt.get() : nullptr;
}

Hero* DungeonHero()
{
    DungeonState* dungeon = CurrentRun::Dungeon();
    return dungeon != nullptr ? dungeon->Hero.get() : nullptr;
}

Belt* BeltFor(const Tile* tile)
{
    Belt* belt = BeltOf(tile);
    return belt != nullptr ? belt : DungeonBelt();
}

void SyncTileView(const Tile* tile)
{
    // SyncViewOf takes a reference, so null has to stop here.
    if (tile != nullptr)
    {
        SyncViewOf(*tile);
    }
}

void Deselect(Tile* tile, Belt* belt)
{
    if (tile != nullptr && belt != nullptr)
    {
        SelectTileInBeltTask::Execute(tile, belt, false);
    }
}

std::vector<std::shared_ptr<Tile>>
BoardMonstersWhere(const std::function<bool(const Monster&)>& test)
{
    std::vector<std::shared_ptr<Tile>> monsters;
    const DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon == nullptr || dungeon->Board == nullptr)
    {
        return monsters;
    }
    // Each tile listed by AllMonsters must answer AsMonster, since the result is dereferenced
    // unchecked. The test must not be an empty function either: calling one throws.
    for (const auto& tile : dungeon->Board->AllMonsters())
    {
        if (test(*tile->AsMonster()))
        {
            // The result shares ownership, so these tiles stay alive even if the board lets go of
            // them.
            monsters.push_back(tile);
        }
    }
    return monsters;
}

std::shared_ptr<IProvidesValue<int>> Constant(int value)
{
    return std::make_shared<ValueProvider::ConstantSupplier>(value);
}

int ValueOr(const std::shared_ptr<IProvidesValue<int>>& provider, int fallback)
{
    // The fallback stands in for a missing provider, not for a zero: with fallback 5, a provider
    // that answers 0 still gives 0.
    return provider != nullptr ? provider->Value() : fallback;
}

} // namespace game::actions
