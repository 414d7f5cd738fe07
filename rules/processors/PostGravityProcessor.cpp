#include "rules/processors/PostGravityProcessor.h"

#include "effects/base/HolderWalk.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/ViewSync.h"

namespace game
{

void PostGravityProcessor::OnPostGravity()
{
    DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon == nullptr)
    {
        return;
    }
    // TODO: a board tile's view first loses its can't-use marker, once the dungeon views exist.
    walk::TileSnapshot tiles(walk::BoardCells(dungeon));
    for (const auto& tile : tiles)
    {
        if (Monster* monster = tile->AsMonster())
        {
            walk::Copied(monster->Specials, [](Effect& e) { e.OnGravityFinished(); });
        }
        walk::Copied(tile->EffectsReadOnly(), [](Effect& e) { e.OnGravityFinished(); });
    }
    walk::Live(dungeon->GlobalEffects, [](Effect& e) { walk::IfSet(e.GravityFinished); });
    for (const auto& tile : tiles)
    {
        SyncViewOf(*tile);
    }
    walk::PerkEffects(dungeon->Hero.get(), true, [](Effect& e) { e.OnGravityFinished(); });
}

} // namespace game
