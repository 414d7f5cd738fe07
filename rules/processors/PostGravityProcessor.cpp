#include "rules/processors/PostGravityProcessor.h"

#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/HolderWalk.h"
#include "model/Tile.h"
#include "model/ViewSync.h"
#include "presenters/BoardActionViews.h"

namespace game
{

void PostGravityProcessor::OnPostGravity()
{
    DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon == nullptr)
    {
        return;
    }
    walk::TileSnapshot tiles(walk::BoardCells(dungeon));
    // The settled board starts without can't-use marks; each view's sync below puts back those
    // still true.
    for (const auto& tile : tiles)
    {
        if (tile->GetView() != nullptr)
        {
            BoardActionViews::Get().RemoveProhibitedMarker(*tile);
        }
    }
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
