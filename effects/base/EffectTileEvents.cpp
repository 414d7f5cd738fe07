// The broadcasters of tile, board and belt events.

#include "core/GlobalProvider.h"
#include "model/AcquisitionListeners.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/DungeonState.h"
#include "model/Effect.h"
#include "model/GameState.h"
#include "model/HolderWalk.h"
#include "model/Item.h"

#include <algorithm>
#include <functional>

namespace game
{

using namespace walk;

namespace
{

// The tiles of a dungeon that hear of a taking, in hearing order: board, deck, belt.
void AppendListeners(const DungeonState* dungeon, TileSnapshot& tiles)
{
    tiles.Append(BoardCells(dungeon))
        .Append(dungeon->DungeonDeck.CardsReadOnly())
        .Append(BeltSlots(dungeon));
}

// Every listener of a taking; among the tiles, only those the listeners include when given.
void BroadcastAcquired(game::Tile* tile, const AcquisitionListeners* listeners)
{
    DungeonState* dungeon = CurrentDungeon();
    GameState* meta = CurrentMeta();
    if (dungeon != nullptr)
    {
        PerkEffects(dungeon->Hero.get(), true, [&](Effect& e) { e.OnOtherTileAcquired(tile); });
        Live(dungeon->GlobalEffects,
             [&](Effect& e)
             {
                 if (e.TileAcquiredAction)
                 {
                     e.TileAcquiredAction(tile);
                 }
             });
    }
    if (meta != nullptr)
    {
        Copied(meta->GlobalEffectsReadOnly(), [&](Effect& e) { e.OnOtherTileAcquired(tile); });
    }
    if (tile != nullptr)
    {
        Copied(tile->EffectsReadOnly(),
               [&](Effect& e)
               {
                   if (e.TileAcquiredAction)
                   {
                       e.TileAcquiredAction(tile);
                   }
               });
    }
    if (dungeon != nullptr)
    {
        TileSnapshot tiles;
        AppendListeners(dungeon, tiles);
        if (listeners != nullptr)
        {
            std::erase_if(tiles.List(), [&](const TilePtr& present)
                          { return !listeners->Includes(present.get()); });
        }
        EffectsOfTiles(tiles.List(), [&](Effect& e) { e.OnOtherTileAcquired(tile); });
    }
}

} // namespace

void Effect::NotifyOnOtherTileAcquired(game::Tile* tile)
{
    BroadcastAcquired(tile, nullptr);
}

AcquisitionListeners AcquisitionListeners::PresentNow()
{
    AcquisitionListeners listeners;
    if (const DungeonState* dungeon = CurrentDungeon())
    {
        TileSnapshot tiles;
        AppendListeners(dungeon, tiles);
        listeners._tiles.assign(tiles.begin(), tiles.end());
        std::sort(listeners._tiles.begin(), listeners._tiles.end(),
                  [](const TilePtr& a, const TilePtr& b)
                  { return std::less<const Tile*>()(a.get(), b.get()); });
    }
    return listeners;
}

bool AcquisitionListeners::Includes(const Tile* tile) const
{
    const auto at = std::lower_bound(_tiles.begin(), _tiles.end(), tile,
                                     [](const TilePtr& a, const Tile* b)
                                     { return std::less<const Tile*>()(a.get(), b); });
    return at != _tiles.end() && at->get() == tile;
}

void NotifyOnOtherTileAcquired(game::Tile* tile, const AcquisitionListeners& listeners)
{
    BroadcastAcquired(tile, &listeners);
}

void Effect::NotifyBeforeAcquired(Provider* context, game::Tile* tile)
{
    if (tile != nullptr)
    {
        Copied(tile->EffectsReadOnly(), [&](Effect& e) { e.OnBeforeAcquired(context, tile); });
    }
    if (DungeonState* dungeon = DungeonOf(context))
    {
        PerkEffects(dungeon->Hero.get(), false,
                    [&](Effect& e) { e.OnBeforeAcquired(context, tile); });
    }
}

void Effect::NotifyTileDiscarded(game::Tile* tile)
{
    DungeonState* dungeon = CurrentDungeon();
    const auto hear = [&](Effect& e) { e.OnTileDiscarded(tile); };
    if (dungeon != nullptr)
    {
        Monsters(BoardCells(dungeon), [&](Monster& monster) { Live(monster.Specials, hear); });
        PerkEffects(dungeon->Hero.get(), true, hear);
        TileEffects(BoardCells(dungeon), hear);
    }
    const bool isOnBoard =
        dungeon != nullptr && dungeon->Board != nullptr && dungeon->Board->IndexOfTile(tile) >= 0;
    if (!isOnBoard && tile != nullptr)
    {
        Copied(tile->EffectsReadOnly(), hear);
    }
    if (dungeon != nullptr)
    {
        Monsters(dungeon->DungeonDeck.CardsReadOnly(),
                 [&](Monster& monster) { Live(monster.Specials, hear); });
        TileEffects(BeltSlots(dungeon), hear);
        Live(dungeon->GlobalEffects, hear);
    }
    if (const EffectList* special = SubDungeonEffects(CurrentMeta()))
    {
        Live(*special, hear);
    }
}

void Effect::NotifyOnAddedToDungeon(game::Tile* tile)
{
    DungeonState* dungeon = CurrentDungeon();
    GameState* meta = CurrentMeta();
    Collection collected;
    if (tile != nullptr)
    {
        collected.AddTile(*tile);
        if (const Monster* monster = tile->AsMonster())
        {
            collected.Add(monster->Specials);
        }
    }
    if (meta != nullptr)
    {
        collected.Add(meta->GlobalEffectsReadOnly());
    }
    if (dungeon != nullptr)
    {
        Live(dungeon->GlobalEffects,
             [&](Effect& e)
             {
                 if (e.TileAddedToDungeon)
                 {
                     e.TileAddedToDungeon(tile);
                 }
             });
    }
    if (const EffectList* special = SubDungeonEffects(meta))
    {
        collected.Add(*special);
    }
    if (dungeon != nullptr)
    {
        collected.AddTileEffects(BeltSlots(dungeon));
        collected.AddTileEffects(BoardCells(dungeon));
        PerkEffects(dungeon->Hero.get(), true, [&](Effect& e) { e.OnAddedToDungeon(tile); });
    }
    collected.DropRepeats();
    collected.Each([&](Effect& e) { e.OnAddedToDungeon(tile); });
}

void Effect::NotifyTileAddedViaReplace(game::Tile* tile)
{
    if (GameState* meta = CurrentMeta())
    {
        Copied(meta->GlobalEffectsReadOnly(), [&](Effect& e) { e.OnTileAddedViaReplace(tile); });
    }
}

void Effect::NotifyTileSelectedOnBoard(game::Tile* tile)
{
    DungeonState* dungeon = CurrentDungeon();
    if (dungeon == nullptr)
    {
        return;
    }
    const auto hear = [&](Effect& e)
    {
        if (e.TileSelectedOnBoardAction)
        {
            e.TileSelectedOnBoardAction(tile);
        }
    };
    TileEffects(BoardCells(dungeon), hear);
    Live(dungeon->GlobalEffects, hear);
}

void Effect::NotifyTileUnselectedOnBoard(game::Tile* tile)
{
    if (DungeonState* dungeon = CurrentDungeon())
    {
        Live(dungeon->GlobalEffects,
             [&](Effect& e)
             {
                 if (e.TileUnselectedOnBoardAction)
                 {
                     e.TileUnselectedOnBoardAction(tile);
                 }
             });
    }
}

void Effect::NotifyPreGravity(Provider* provider)
{
    if (DungeonState* dungeon = DungeonOf(provider))
    {
        TileEffects(BoardCells(dungeon), [](Effect& e) { e.OnPreGravity(); });
    }
}

void Effect::NotifyBeforePushTile(Provider* context, game::Tile* tile)
{
    if (DungeonState* dungeon = DungeonOf(context))
    {
        TileEffects(BoardCells(dungeon), [&](Effect& e) { e.OnBeforePushTile(context, tile); });
    }
}

void Effect::NotifyAfterPushTile(Provider* context, game::Tile* tile)
{
    if (DungeonState* dungeon = DungeonOf(context))
    {
        TileEffects(BoardCells(dungeon), [&](Effect& e) { e.OnAfterPushTile(context, tile); });
    }
}

void Effect::NotifyReplacedTileInRow(Provider* provider, game::Tile* oldTile, game::Tile* newTile)
{
    DungeonState* dungeon = DungeonOf(provider);
    if (dungeon == nullptr)
    {
        return;
    }
    const auto hear = [&](Effect& e) { e.OnTileReplacedInRow(oldTile, newTile); };
    TileSnapshot tiles(BoardCells(dungeon));
    for (const TilePtr& tile : tiles)
    {
        if (tile.get() != oldTile && tile.get() != newTile)
        {
            Copied(tile->EffectsReadOnly(), hear);
        }
    }
    PerkEffects(dungeon->Hero.get(), false, hear);
}

void Effect::NotifyThisTileRemovedFromBoard(game::Tile* tile)
{
    if (tile == nullptr)
    {
        return;
    }
    Copied(tile->EffectsReadOnly(),
           [](Effect& e)
           {
               if (e.OnThisTileRemovedFromBoard)
               {
                   e.OnThisTileRemovedFromBoard();
               }
           });
}

void Effect::NotifyOtherTileRemovedFromBoard(Provider* provider, game::Tile* otherTile)
{
    const auto hear = [&](Effect& e) { e.OnOtherTileRemovedFromBoard(provider, otherTile); };
    if (DungeonState* dungeon = DungeonOf(provider))
    {
        PerkEffects(dungeon->Hero.get(), false, hear);
    }
    if (GameState* meta = MetaOf(provider))
    {
        Copied(meta->GlobalEffectsReadOnly(), hear);
    }
}

void Effect::NotifyOtherTileRemovedFromBelt(game::Tile* tile)
{
    DungeonState* dungeon = DungeonOf(tile != nullptr ? tile->Provider : nullptr);
    if (dungeon == nullptr)
    {
        return;
    }
    const auto hear = [&](Effect& e) { e.OnOtherTileRemovedFromBelt(tile); };
    TileSnapshot tiles(BeltSlots(dungeon));
    for (const TilePtr& other : tiles)
    {
        if (other.get() != tile)
        {
            Copied(other->EffectsReadOnly(), hear);
        }
    }
    PerkEffects(dungeon->Hero.get(), true, hear);
    if (Monster* monster = BattleMonster(dungeon))
    {
        Live(monster->Specials, hear);
    }
}

void Effect::NotifyTileReplacedInInventory(game::Tile* replacedTile)
{
    if (DungeonState* dungeon = CurrentDungeon())
    {
        PerkEffects(dungeon->Hero.get(), false,
                    [&](Effect& e) { e.OnReplaceTileInInventory(replacedTile); });
    }
}

void Effect::NotifyTileActivationChange(game::Tile* tile)
{
    if (DungeonState* dungeon = CurrentDungeon())
    {
        TileEffects(BeltSlots(dungeon),
                    [&](Effect& e)
                    {
                        if (e.OnTileActivationChange)
                        {
                            e.OnTileActivationChange(tile);
                        }
                    });
    }
}

void Effect::NotifyTileEquipped(game::Tile* equippedTile, bool isSelected, Provider* provider)
{
    DungeonState* dungeon = DungeonOf(provider != nullptr ? provider : &GlobalProvider::Provider());
    if (dungeon == nullptr)
    {
        return;
    }
    TileSnapshot tiles;
    if (Monster* monster = BattleMonster(dungeon))
    {
        tiles.List().push_back(Shared(monster));
    }
    tiles.Append(BeltSlots(dungeon));
    EffectsOfTiles(tiles.List(), [&](Effect& e) { e.OnTileEquipped(equippedTile, isSelected); });
}

void Effect::NotifyTileRecharged(game::Tile* tile)
{
    if (DungeonState* dungeon = CurrentDungeon())
    {
        TileEffects(BeltSlots(dungeon), [&](Effect& e) { e.OnTileRecharged(tile); });
    }
}

void Effect::NotifyDepleted(Provider* context, game::Tile* tile)
{
    if (context == nullptr)
    {
        return;
    }
    const auto hear = [&](Effect& e) { e.OnDepleted(context, tile); };
    const Belt* belt = context->GetBelt();
    if (belt != nullptr)
    {
        TileEffects(belt->Tiles, hear);
        if (tile != nullptr && !belt->ContainsTile(tile))
        {
            Copied(tile->EffectsReadOnly(), hear);
        }
    }
    if (DungeonState* dungeon = DungeonOf(context))
    {
        PerkEffects(dungeon->Hero.get(), true, hear);
    }
}

void Effect::NotifyOnDurabilityRestored(Item* item)
{
    if (item != nullptr)
    {
        Copied(item->EffectsReadOnly(), [&](Effect& e) { e.OnDurabilityRestored(item); });
    }
}

void Effect::NotifyOnTargeted(game::Tile* targetedTile, game::Tile* targetedBy)
{
    DungeonState* dungeon = CurrentDungeon();
    if (dungeon == nullptr)
    {
        return;
    }
    const auto hear = [&](Effect& e) { e.OnTargeted(targetedTile, targetedBy); };
    TileSnapshot tiles;
    tiles.Append(BoardCells(dungeon)).Append(BeltSlots(dungeon));
    EffectsOfTiles(tiles.List(), hear);
    PerkEffects(dungeon->Hero.get(), true, hear);
    Live(dungeon->GlobalEffects, hear);
}

void Effect::NotifyOnAbilityUsed(Ability* ability)
{
    DungeonState* dungeon = CurrentDungeon();
    if (dungeon == nullptr)
    {
        return;
    }
    TileSnapshot tiles;
    tiles.Append(BoardCells(dungeon))
        .Append(BeltSlots(dungeon))
        .Append(dungeon->DungeonDeck.CardsReadOnly());
    EffectsOfTiles(tiles.List(), [&](Effect& e) { e.OnAbilityUsedAnywhere(ability); });
}

void Effect::NotifyTileUsed(game::Tile* tileUsed)
{
    DungeonState* dungeon = DungeonOf(tileUsed != nullptr ? tileUsed->Provider : nullptr);
    if (dungeon == nullptr)
    {
        return;
    }
    Collection collected;
    collected.Add(dungeon->GlobalEffects);
    collected.DropRepeats();
    collected.Each([&](Effect& e) { e.OnTileUsed(tileUsed); });
}

void Effect::NotifyTrapTriggered(Provider* context, game::Tile* trap)
{
    DungeonState* dungeon = DungeonOf(context);
    if (dungeon == nullptr)
    {
        return;
    }
    // An effect both on a board tile and among the dungeon-wide effects hears this twice.
    Collection collected;
    collected.AddTileEffects(BoardCells(dungeon));
    collected.Add(dungeon->GlobalEffects);
    collected.Each([&](Effect& e) { e.OnTrapTriggered(trap); });
}

void Effect::NotifyTrapArmed(Provider* context, game::Tile* trap)
{
    DungeonState* dungeon = DungeonOf(context);
    if (dungeon == nullptr)
    {
        return;
    }
    Collection collected;
    collected.Add(dungeon->GlobalEffects);
    collected.Each([&](Effect& e) { e.OnTrapArmed(context, trap); });
}

} // namespace game
