#include "tasks/SetupDungeonDeckTask.h"

#include "audio/MusicManager.h"
#include "core/Stat.h"
#include "engine/Random.h"
#include "model/Board.h"
#include "model/Catalogue.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Effect.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Seeds.h"
#include "model/SubDungeon.h"
#include "model/Tile.h"
#include "model/Trait.h"
#include "presenters/BoardPresenter.h"
#include "rules/DungeonUtil.h"

#include <utility>

namespace game
{
namespace
{

// The catalogue's deck builder, which arranges the cards (monsters apart, the boss and the
// flagged cards in their places).
const SetupDungeonDeckTask::DeckBuilder& DefaultBuilder()
{
    static const SetupDungeonDeckTask::DeckBuilder builder =
        [](SubDungeon& subDungeon, Deck<Tile>& heroDeck)
    { return Catalogue::Get().GenerateDeck(subDungeon, heroDeck); };
    return builder;
}

SetupDungeonDeckTask::DeckBuilder& InstalledBuilder()
{
    static SetupDungeonDeckTask::DeckBuilder builder = DefaultBuilder();
    return builder;
}

} // namespace

void SetupDungeonDeckTask::Play()
{
    Execute();
    NotifyCompletion();
}

void SetupDungeonDeckTask::Execute()
{
    GameState* meta = CurrentRun::Meta();
    if (meta == nullptr || meta->Hero == nullptr)
    {
        return;
    }
    CurrentRun::BeginNewDungeon();
    DungeonState* dungeon = CurrentRun::Dungeon();

    const Hero& runHero = *meta->Hero;
    std::unique_ptr<Hero> hero = Catalogue::Get().CreateHero(runHero.HeroClass);
    if (hero != nullptr)
    {
        if (hero->Hp == nullptr)
        {
            hero->Hp = std::make_unique<Stat>(0);
        }
        hero->Hp->SetMax(runHero.MaxHp() - hero->Hp->BonusMax);
        hero->Hp->SetToMax();
        hero->Perks.clear();
        for (const auto& perk : runHero.Perks)
        {
            if (perk != nullptr)
            {
                hero->Perks.push_back(perk->Copy());
            }
        }
    }
    dungeon->Hero = std::move(hero);

    DungeonUtil::SetupDefaultProcessors();
    BoardPresenter::Get().AttachBoard(*dungeon->Board);
    if (SubDungeon* subDungeon = meta->CurrentDungeon())
    {
        GenerateDeck(*subDungeon);
    }
    MusicManager::Instance().DungeonMusicController.NextTrack();
}

void SetupDungeonDeckTask::GenerateDeck(SubDungeon& subDungeon)
{
    DungeonState* dungeon = CurrentRun::Dungeon();
    GameState* meta = CurrentRun::Meta();
    if (dungeon == nullptr || meta == nullptr)
    {
        return;
    }
    Deck<Tile> deck = InstalledBuilder()(subDungeon, meta->HeroDeck);
    dungeon->DungeonDeck.Empty();
    dungeon->DungeonDeck.AddCards(deck.CardsReadOnly());
    dungeon->QueuedTilesToAdd.clear();
}

void SetupDungeonDeckTask::SetDeckBuilder(DeckBuilder builder)
{
    InstalledBuilder() = builder ? std::move(builder) : DefaultBuilder();
}

Deck<Tile> SetupDungeonDeckTask::BuildPlainDeck(SubDungeon& subDungeon, Deck<Tile>& heroDeck)
{
    GameState* meta = CurrentRun::Meta();
    Deck<Tile> deck;
    if (meta == nullptr)
    {
        return deck;
    }
    // Seeds near the top of the range wrap instead of overflowing.
    meta->Rng = engine::Random(Seeds::Add({meta->Seed, meta->CurrentDungeonIndex}));
    for (const auto& card : subDungeon.Deck.CardsReadOnly())
    {
        deck.AddCard(card);
    }
    for (const auto& card : heroDeck.CardsReadOnly())
    {
        if (auto copy = card != nullptr ? card->Copy() : nullptr)
        {
            deck.AddCard(std::move(copy));
        }
    }
    Effect::NotifyOnDungeonDeckCreated(deck);
    deck.Shuffle(false, meta->Rng);
    return deck;
}

} // namespace game
