#include "content/DungeonDeckBuilder.h"

#include "core/ListExt.h"
#include "engine/Random.h"
#include "model/CurrentRun.h"
#include "model/Effect.h"
#include "model/GameState.h"
#include "model/Monster.h"
#include "model/Seeds.h"
#include "model/SubDungeon.h"
#include "model/Tile.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

namespace game
{
namespace
{

using Card = std::shared_ptr<Tile>;

bool IsMonster(const Card& card)
{
    return card != nullptr && card->AsMonster() != nullptr;
}

bool IsBoss(const Card& card)
{
    const Monster* monster = card != nullptr ? card->AsMonster() : nullptr;
    return monster != nullptr && monster->IsBoss;
}

bool IsFlagged(const Card& card)
{
    return card != nullptr && card->IsForbiddenToIncludeInInitialSpawn;
}

GameState& Meta()
{
    GameState* meta = CurrentRun::Meta();
    if (meta == nullptr)
    {
        throw std::logic_error("A dungeon deck can only be dealt while a run is in progress");
    }
    return *meta;
}

// Moves up to count cards from the front of the source to the bottom of the deck; answers how
// many it moved.
int MoveFromFront(std::vector<Card>& source, std::size_t& next, int count, Deck<Tile>& deck)
{
    int moved = 0;
    for (; moved < count && next < source.size(); ++moved)
    {
        deck.AddCard(source[next++]);
    }
    return moved;
}

} // namespace

Deck<Tile> DungeonDeckBuilder::GenerateDeck(SubDungeon& dungeon, Deck<Tile>& heroDeck)
{
    GameState& meta = Meta();
    meta.Rng = engine::Random(Seeds::Add({meta.Seed, meta.CurrentDungeonIndex}));

    Deck<Tile> deck;
    for (const Card& card : dungeon.Deck.CardsReadOnly())
    {
        if (card != nullptr && !IsFlagged(card))
        {
            deck.AddCard(card);
        }
    }
    for (const Card& card : heroDeck.CardsReadOnly())
    {
        if (card == nullptr || IsFlagged(card))
        {
            continue;
        }
        if (Card copy = card->Copy())
        {
            deck.AddCard(std::move(copy));
        }
    }
    Effect::NotifyOnDungeonDeckCreated(deck);
    deck.Shuffle(false, meta.Rng);
    if (dungeon.IsTutorialDungeon)
    {
        return deck;
    }
    EnsureAtLeast4ItemsInStarting9(deck);
    EnsureBossStartsAtLeastHalfwayInDeck(deck);
    InsertCardsForbiddenInInitialNine(deck);
    BossesInStartingNineDontDoIntro(deck);
    return deck;
}

void DungeonDeckBuilder::EnsureAtLeast4ItemsInStarting9(Deck<Tile>& dungeonDeck)
{
    engine::Random& rng = Meta().Rng;
    std::vector<Card> monsters;
    std::vector<Card> others;
    for (const Card& card : dungeonDeck.CardsReadOnly())
    {
        (IsMonster(card) ? monsters : others).push_back(card);
    }
    ListExt::Shuffle(monsters, &rng);
    ListExt::Shuffle(others, &rng);
    dungeonDeck.Empty();

    const int half = static_cast<int>(monsters.size() + others.size()) / 2;
    std::size_t nextMonster = 0;
    std::size_t nextOther = 0;
    bool previousTwo = false;
    bool addedMonster = true;
    // Each pass lays 0 to 2 monsters (at least one after a pass that laid none), then 0 to 2
    // other cards (at least one while the deck is under half its size, at most one after a pass
    // that laid two).
    while (nextMonster < monsters.size() && nextOther < others.size())
    {
        const int minMonsters = addedMonster ? 0 : 1;
        const int maxOthers = previousTwo ? 2 : 3;
        const int minOthers = dungeonDeck.TotalCount() < half || !previousTwo ? 1 : 0;
        const int monsterCount = rng.Next(minMonsters, 3);
        const int otherCount = rng.Next(minOthers, maxOthers);
        previousTwo = otherCount == 2;
        addedMonster = MoveFromFront(monsters, nextMonster, monsterCount, dungeonDeck) > 0;
        MoveFromFront(others, nextOther, otherCount, dungeonDeck);
    }
    MoveFromFront(monsters, nextMonster, static_cast<int>(monsters.size()), dungeonDeck);
    MoveFromFront(others, nextOther, static_cast<int>(others.size()), dungeonDeck);
}

void DungeonDeckBuilder::EnsureBossStartsAtLeastHalfwayInDeck(Deck<Tile>& dungeonDeck)
{
    const auto& cards = dungeonDeck.CardsReadOnly();
    const auto found = std::find_if(cards.begin(), cards.end(), IsBoss);
    if (found == cards.end())
    {
        return;
    }
    const Card boss = *found;
    dungeonDeck.RemoveAt(static_cast<int>(found - cards.begin()));
    const int rest = dungeonDeck.TotalCount();
    // With nothing else in the deck the boss is the deck; otherwise it lands from the middle to
    // the last-but-one place (the bottom of a two-card deck, the top of a one-card deck).
    const int index = rest == 0 ? 0 : Meta().Rng.Next(rest / 2, rest - 1);
    dungeonDeck.InsertCard(index, boss);
}

void DungeonDeckBuilder::InsertCardsForbiddenInInitialNine(Deck<Tile>& dungeonDeck)
{
    GameState& meta = Meta();
    std::vector<Card> flagged;
    for (const Card& card : dungeonDeck.CardsReadOnly())
    {
        if (IsFlagged(card))
        {
            flagged.push_back(card);
        }
    }
    // A barred card already in the deck is moved, never dealt a second time.
    for (const Card& card : flagged)
    {
        dungeonDeck.RemoveCard(card);
    }
    for (const Card& card : meta.HeroDeck.CardsReadOnly())
    {
        if (IsFlagged(card) && std::find(flagged.begin(), flagged.end(), card) == flagged.end())
        {
            flagged.push_back(card);
        }
    }
    for (const Card& card : flagged)
    {
        const int count = dungeonDeck.TotalCount();
        // A deck of nine cards or fewer has no place past the opening board: the bottom it is.
        const int index =
            count > INITIAL_SPAWN_COUNT ? meta.Rng.Next(INITIAL_SPAWN_COUNT, count) : count;
        dungeonDeck.InsertCard(index, card);
    }
}

void DungeonDeckBuilder::BossesInStartingNineDontDoIntro(Deck<Tile>& tiles)
{
    const auto& cards = tiles.CardsReadOnly();
    const std::size_t opening =
        std::min(cards.size(), static_cast<std::size_t>(INITIAL_SPAWN_COUNT));
    for (std::size_t i = 0; i < opening; ++i)
    {
        if (IsBoss(cards[i]))
        {
            cards[i]->AsMonster()->IsIntroduced = true;
        }
    }
}

} // namespace game
