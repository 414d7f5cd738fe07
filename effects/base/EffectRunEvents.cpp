// The broadcasters of run, dungeon and screen events. Most reach only the run-wide effects.

#include "core/GlobalProvider.h"
#include "model/DungeonState.h"
#include "model/Effect.h"
#include "model/GameState.h"
#include "model/HolderWalk.h"
#include "presenters/DungeonHud.h"

namespace game
{

using namespace walk;

namespace
{

// The run-wide effects of the current run, over a copy; nothing without a run.
template <class Fn> void RunWide(Fn&& fn)
{
    if (GameState* meta = CurrentMeta())
    {
        Copied(meta->GlobalEffectsReadOnly(), fn);
    }
}

} // namespace

void Effect::NotifyBeginRun(Provider* context)
{
    if (GameState* meta = MetaOf(context))
    {
        Copied(meta->GlobalEffectsReadOnly(), [&](Effect& e) { e.OnBeginRun(context); });
    }
}

void Effect::NotifyOnDungeonStarted()
{
    DungeonState* dungeon = CurrentDungeon();
    const auto callback = [](Effect& e) { IfSet(e.DungeonStartedAction); };
    if (dungeon != nullptr)
    {
        // A perk effect hears the hook before the callback; a monster's specials hear neither.
        PerkEffects(dungeon->Hero.get(), true, [](Effect& e) { e.OnDungeonStarted(); });
        PerkEffects(dungeon->Hero.get(), true, callback);
        Monsters(BoardCells(dungeon),
                 [&](Monster& monster) { Copied(monster.EffectsReadOnly(), callback); });
        Monsters(dungeon->DungeonDeck.CardsReadOnly(),
                 [&](Monster& monster) { Copied(monster.EffectsReadOnly(), callback); });
        Live(dungeon->GlobalEffects, callback);
    }
    if (const EffectList* special = SubDungeonEffects(CurrentMeta()))
    {
        Live(*special, callback);
    }
    RunWide([](Effect& e) { e.OnDungeonStarted(); });
}

void Effect::NotifyOnDungeonDeckCreated(Deck<game::Tile>& deck)
{
    if (GameState* meta = MetaOf(&GlobalProvider::Provider()))
    {
        Copied(meta->GlobalEffectsReadOnly(), [&](Effect& e) { e.OnDungeonDeckCreated(deck); });
    }
}

void Effect::NotifyOnBeforeDeckEmptied(Provider* context)
{
    if (GameState* meta = MetaOf(context))
    {
        Copied(meta->GlobalEffectsReadOnly(), [&](Effect& e) { e.OnBeforeDeckEmptied(context); });
    }
}

void Effect::NotifyDungeonComplete(SubDungeon* subDungeon)
{
    const auto hear = [&](Effect& e) { IfSet(e.OnDungeonCompletedAction, subDungeon); };
    if (DungeonState* dungeon = CurrentDungeon())
    {
        TileEffects(BoardCells(dungeon), hear);
        Live(dungeon->GlobalEffects, hear);
    }
    RunWide(hear);
}

void Effect::NotifyDungeonVictorious(SubDungeon* subDungeon)
{
    RunWide([&](Effect& e) { IfSet(e.DungeonVictoriousAction, subDungeon); });
}

void Effect::NotifyPlayerDeath()
{
    const auto hear = [](Effect& e) { IfSet(e.OnPlayerDeathAction); };
    if (DungeonState* dungeon = CurrentDungeon())
    {
        TileEffects(BoardCells(dungeon), hear);
        Live(dungeon->GlobalEffects, hear);
    }
    RunWide(hear);
}

void Effect::NotifyGoldUpdated(int amount)
{
    const auto hear = [&](Effect& e) { IfSet(e.OnGoldUpdatedAction, amount); };
    DungeonState* dungeon = CurrentDungeon();
    if (dungeon != nullptr)
    {
        TileEffects(BeltSlots(dungeon), hear);
    }
    RunWide(hear);
    if (dungeon != nullptr)
    {
        PerkEffects(dungeon->Hero.get(), true, hear);
    }
    // Once every holder heard the change, the shown score counts it.
    DungeonHud::Get().SyncGameInfo();
}

void Effect::NotifyEnteredShop()
{
    RunWide([](Effect& e) { IfSet(e.OnEnteredShop); });
}

void Effect::NotifyTilePurchasedInShop(game::Tile* tile)
{
    RunWide([&](Effect& e) { IfSet(e.TilePurchasedInShopAction, tile); });
}

void Effect::NotifyShowTreasure()
{
    RunWide([](Effect& e) { IfSet(e.OnShowTreasureAction); });
}

void Effect::NotifyShowPerkSelection()
{
    RunWide([](Effect& e) { IfSet(e.OnShowPerkSelection); });
}

void Effect::NotifyPerkAcquired(Trait* perk)
{
    GameState* meta = CurrentMeta();
    if (meta == nullptr)
    {
        return;
    }
    const auto hear = [&](Effect& e) { IfSet(e.PerkAcquiredAction, perk); };
    // The run's own hero, not the dungeon's copy: a perk is chosen between dungeons too.
    PerkEffects(meta->Hero.get(), true, hear);
    Copied(meta->GlobalEffectsReadOnly(), hear);
}

void Effect::NotifyHeroChosen(Hero* hero)
{
    RunWide([&](Effect& e) { IfSet(e.OnChooseHeroAction, hero); });
}

void Effect::NotifyVisitHeroSelection()
{
    RunWide([](Effect& e) { IfSet(e.OnVisitHeroSelection); });
}

void Effect::NotifyContinueToNextDungeon()
{
    RunWide([](Effect& e) { IfSet(e.OnContinueToNextDungeon); });
}

void Effect::NotifyOnErrorUiShown()
{
    RunWide([](Effect& e) { IfSet(e.OnErrorUiShownAction); });
}

void Effect::NotifyOnSceneNavigation()
{
    const auto hear = [](Effect& e) { IfSet(e.OnSceneNavigationAction); };
    if (DungeonState* dungeon = CurrentDungeon())
    {
        Live(dungeon->GlobalEffects, hear);
    }
    RunWide(hear);
}

void Effect::NotifyGameResume()
{
    DungeonState* dungeon = CurrentDungeon();
    if (dungeon == nullptr)
    {
        return;
    }
    const auto hear = [](Effect& e) { IfSet(e.OnGameResumeAction); };
    TileSnapshot tiles;
    tiles.Append(BoardCells(dungeon)).Append(BeltSlots(dungeon));
    EffectsOfTiles(tiles.List(), hear);
    Live(dungeon->GlobalEffects, hear);
    RunWide(hear);
    PerkEffects(dungeon->Hero.get(), true, hear);
}

void Effect::NotifyFastAnimationToggled(bool value)
{
    RunWide([&](Effect& e) { e.OnFastAnimationToggled(value); });
}

} // namespace game
