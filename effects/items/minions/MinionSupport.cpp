#include "effects/items/minions/MinionSupport.h"

#include "effects/items/ActionSupport.h"
#include "model/Belt.h"
#include "model/Companion.h"
#include "model/Minion.h"
#include "model/ProviderShortcuts.h"
#include "model/Tile.h"
#include "rules/ActiveHeroManager.h"

namespace game::minions
{

Belt* HeroBeltOf(const Tile* tile)
{
    Belt* belt = tile != nullptr ? ProviderBelt(tile->Provider) : nullptr;
    return belt != nullptr ? belt : actions::DungeonBelt();
}

Minion* ActiveMinion()
{
    Unit* active = ActiveHeroManager::Instance().ActiveUnit;
    Tile* tile = active != nullptr ? active->AsTile() : nullptr;
    return tile != nullptr ? tile->AsMinion() : nullptr;
}

Companion* ActiveCompanion()
{
    Minion* minion = ActiveMinion();
    return minion != nullptr ? AsCompanion(minion) : nullptr;
}

Minion* FightingSelf(Tile* tile)
{
    Minion* minion = tile != nullptr ? tile->AsMinion() : nullptr;
    Minion* active = ActiveMinion();
    if (minion == nullptr || active == nullptr || active == minion)
    {
        return minion;
    }
    return !minion->Guid.empty() && active->Guid == minion->Guid ? active : minion;
}

Companion* AsCompanion(Tile* tile)
{
    Minion* minion = tile != nullptr ? tile->AsMinion() : nullptr;
    // The kind question first, so that the cast only meets tiles that say they are companions.
    return minion != nullptr && minion->IsCompanion() ? dynamic_cast<Companion*>(minion) : nullptr;
}

Companion* FirstCompanionIn(const Belt* belt)
{
    if (belt == nullptr)
    {
        return nullptr;
    }
    for (const auto& tile : belt->SafeNonNullTiles())
    {
        if (Companion* companion = AsCompanion(tile.get()))
        {
            return companion;
        }
    }
    return nullptr;
}

bool HasSelectedMinion(const Belt* belt)
{
    return belt != nullptr && !belt->SelectedMinions().empty();
}

bool HasMinion(const Belt* belt)
{
    return belt != nullptr && !belt->Minions().empty();
}

} // namespace game::minions
