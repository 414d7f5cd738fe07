#include "content/DungeonDeckBuilder.h"

#include "content/Dungeons.h"
#include "core/GlobalProvider.h"
#include "core/ListExt.h"
#include "engine/Random.h"
#include "model/Monster.h"
#include "model/SubDungeon.h"
#include "tests/dungeons/StandInCatalogue.h"
#include "tests/support/RunFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

using Card = std::shared_ptr<Tile>;

std::vector<std::string> Ids(const std::vector<Card>& cards)
{
    std::vector<std::string> ids;
    for (const Card& card : cards)
    {
        ids.push_back(card->Id);
    }
    return ids;
}

std::vector<std::string> Ids(const Deck<Tile>& deck)
{
    return Ids(deck.CardsReadOnly());
}

int IndexOf(const Deck<Tile>& deck, const Card& card)
{
    const auto& cards = deck.CardsReadOnly();
    const auto found = std::find(cards.begin(), cards.end(), card);
    return found == cards.end() ? -1 : static_cast<int>(found - cards.begin());
}

class DungeonDeckBuilderTest : public RunFixture
{
protected:
    void SetUp() override
    {
        RunFixture::SetUp();
        InstallStandInCatalogue();
        Meta().Seed = 1234;
        Meta().CurrentDungeonIndex = 3;
    }

    Card Catalogue(const std::string& id) { return TileFactory::TileById(id, &RunProvider()); }

    // A tile kept out of the opening board, as the curses are.
    Card Curse(const std::string& id)
    {
        auto curse = MakeTile(id);
        curse->IsCurse = true;
        curse->IsForbiddenToIncludeInInitialSpawn = true;
        return curse;
    }

    void GiveHeroDeck(int swords, int curses = 0)
    {
        Meta().HeroDeck.Empty();
        for (int i = 0; i < swords; ++i)
        {
            Meta().HeroDeck.AddCard(Catalogue("ShortSword"));
        }
        for (int i = 0; i < curses; ++i)
        {
            Meta().HeroDeck.AddCard(Curse("CurseOfWeakness"));
        }
    }

    std::unique_ptr<SubDungeon> DungeonOf(std::vector<std::string> ids, bool isTutorial = false)
    {
        auto dungeon = std::make_unique<SubDungeon>();
        dungeon->IsTutorialDungeon = isTutorial;
        for (const auto& id : ids)
        {
            dungeon->Deck.AddCard(Catalogue(id));
        }
        return dungeon;
    }

    Deck<Tile> Deal(SubDungeon& dungeon)
    {
        return DungeonDeckBuilder::GenerateDeck(dungeon, Meta().HeroDeck);
    }
};

TEST_F(DungeonDeckBuilderTest, TheSameSeedAndDungeonIndexDealTheSameDeck)
{
    GiveHeroDeck(8, 2);
    const auto first = Dungeons::SubDungeonById("GhostKingsCrypt");
    const auto second = Dungeons::SubDungeonById("GhostKingsCrypt");
    const Deck<Tile> firstDeck = Deal(*first);
    const engine::Random after = Meta().Rng;
    // Draws made between dungeons (shop, rewards) do not reach the next deal.
    Meta().Rng.Next(100);
    Meta().Rng.Next(100);
    const Deck<Tile> secondDeck = Deal(*second);
    EXPECT_EQ(Ids(firstDeck), Ids(secondDeck));
    EXPECT_TRUE(Meta().Rng == after);

    Meta().CurrentDungeonIndex = 4;
    const auto third = Dungeons::SubDungeonById("GhostKingsCrypt");
    EXPECT_NE(Ids(Deal(*third)), Ids(firstDeck));
}

TEST_F(DungeonDeckBuilderTest, DealsTheDungeonsOwnCardsFreshHeroCardsAndTheHerosOwnBarredCards)
{
    GiveHeroDeck(5, 1);
    const Card curse = Meta().HeroDeck.CardsReadOnly().back();
    const auto dungeon = Dungeons::SubDungeonById("Boneyard");
    const Deck<Tile> deck = Deal(*dungeon);
    ASSERT_EQ(deck.TotalCount(), 10 + 5 + 1);
    for (const Card& own : dungeon->Deck.CardsReadOnly())
    {
        EXPECT_GE(IndexOf(deck, own), 0);
    }
    for (const Card& sword : Meta().HeroDeck.CardsReadOnly())
    {
        EXPECT_EQ(IndexOf(deck, sword) >= 0, sword == curse);
    }
    const auto ids = Ids(deck);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "ShortSword"), 5);
}

TEST_F(DungeonDeckBuilderTest, TheOpeningNineHoldNoBarredCardAndABossThereSkipsItsEntrance)
{
    for (int seed = 0; seed < 60; ++seed)
    {
        SCOPED_TRACE(seed);
        Meta().Seed = seed;
        GiveHeroDeck(6, 3);
        const auto dungeon = Dungeons::SubDungeonById(seed % 2 == 0 ? "Waggu" : "DustyBasement");
        const Deck<Tile> deck = Deal(*dungeon);
        const auto& cards = deck.CardsReadOnly();
        for (int i = 0; i < static_cast<int>(cards.size()); ++i)
        {
            const Card& card = cards[static_cast<std::size_t>(i)];
            if (card->IsForbiddenToIncludeInInitialSpawn)
            {
                EXPECT_GE(i, DungeonDeckBuilder::INITIAL_SPAWN_COUNT);
            }
            if (const Monster* monster = card->AsMonster(); monster != nullptr && monster->IsBoss)
            {
                EXPECT_EQ(monster->IsIntroduced, i < DungeonDeckBuilder::INITIAL_SPAWN_COUNT);
                // The boss lies in the second half of the cards around it; each barred card
                // inserted above it afterwards moves it one further down.
                const int others = static_cast<int>(cards.size()) - 1 - 3;
                EXPECT_GE(i, others / 2);
                EXPECT_LE(i, others - 2 + 3);
            }
        }
        // While fewer than half the cards are laid, every pass lays another card after at most
        // two monsters.
        const int half = (dungeon->Deck.TotalCount() + 6) / 2;
        int monstersInARow = 0;
        for (int i = 0; i < half; ++i)
        {
            const Card& card = cards[static_cast<std::size_t>(i)];
            monstersInARow =
                card->AsMonster() != nullptr && !card->AsMonster()->IsBoss ? monstersInARow + 1 : 0;
            EXPECT_LE(monstersInARow, 2) << "at " << i;
        }
    }
}

TEST_F(DungeonDeckBuilderTest, APileWithoutTheOtherKindKeepsTheOrderOfItsOwnShuffle)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> dungeonCards;
        int swords;
    };
    const std::vector<Case> cases = {
        {"OnlyOtherCards", {}, 7},
        {"OnlyMonsters", {"Skeleton", "Gobloid", "Bear", "Slime", "Harpy"}, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        GiveHeroDeck(0);
        for (int i = 0; i < c.swords; ++i)
        {
            Meta().HeroDeck.AddCard(Catalogue(i % 2 == 0 ? "ShortSword" : "ChainMail"));
        }
        const auto dungeon = DungeonOf(c.dungeonCards);
        std::vector<std::string> expected = c.dungeonCards;
        for (const Card& card : Meta().HeroDeck.CardsReadOnly())
        {
            expected.push_back(card->Id);
        }
        // The whole deck's shuffle, then the second shuffle of its one pile.
        engine::Random replay(Meta().Seed + Meta().CurrentDungeonIndex);
        ListExt::Shuffle(expected, &replay);
        ListExt::Shuffle(expected, &replay);
        EXPECT_EQ(Ids(Deal(*dungeon)), expected);
    }
}

TEST_F(DungeonDeckBuilderTest, TheTutorialIsShuffledOnceAndLeftAsItFalls)
{
    GiveHeroDeck(3, 1);
    auto dungeon = DungeonOf({"Skeleton", "Dragon", "ChainMail"}, true);
    std::vector<std::string> expected = {"Skeleton",   "Dragon",     "ChainMail",
                                         "ShortSword", "ShortSword", "ShortSword"};
    engine::Random replay(Meta().Seed + Meta().CurrentDungeonIndex);
    ListExt::Shuffle(expected, &replay);
    EXPECT_EQ(Ids(Deal(*dungeon)), expected);
    EXPECT_FALSE(dungeon->Boss()->IsIntroduced);
}

TEST_F(DungeonDeckBuilderTest, SmallDecksAreDealtAsTheyAre)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> dungeonCards;
        int swords;
        int curses;
        // Where the first barred card lands, -1 for none.
        int firstCurseAt;
    };
    const std::vector<Case> cases = {
        {"OnlyTheBoss", {"Dragon"}, 0, 0, -1},
        {"TheBossAndOneOther", {"Dragon"}, 1, 0, -1},
        {"NothingAtAll", {}, 0, 0, -1},
        {"OnlyACurse", {}, 0, 1, 0},
        {"ACurseInAShortDeck", {"Dragon", "Skeleton", "Skeleton"}, 2, 1, 5},
        {"TwoCursesInAShortDeck", {"Dragon", "Skeleton"}, 1, 2, 3},
        {"ACurseAfterExactlyNine", {"Dragon", "Skeleton", "Skeleton", "Skeleton"}, 5, 1, 9},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        GiveHeroDeck(c.swords, c.curses);
        const auto dungeon = DungeonOf(c.dungeonCards);
        Deck<Tile> deck;
        ASSERT_NO_THROW(deck = Deal(*dungeon));
        const int total = static_cast<int>(c.dungeonCards.size()) + c.swords + c.curses;
        ASSERT_EQ(deck.TotalCount(), total);
        const auto ids = Ids(deck);
        if (c.firstCurseAt >= 0)
        {
            const auto first = std::find(ids.begin(), ids.end(), "CurseOfWeakness");
            EXPECT_EQ(first - ids.begin(), c.firstCurseAt);
            // Every barred card sits below the rest of the deck.
            EXPECT_TRUE(std::all_of(first, ids.end(),
                                    [](const std::string& id) { return id == "CurseOfWeakness"; }));
        }
        if (Monster* boss = dungeon->Boss())
        {
            EXPECT_TRUE(boss->IsIntroduced);
        }
    }
}

TEST_F(DungeonDeckBuilderTest, OnlyTheFirstBossMovesAndEveryBossOfTheOpeningIsIntroduced)
{
    GiveHeroDeck(2);
    for (int seed = 0; seed < 20; ++seed)
    {
        SCOPED_TRACE(seed);
        Meta().Seed = seed;
        const auto dungeon = DungeonOf({"Dragon", "Elmer", "Skeleton", "Skeleton"});
        const Deck<Tile> deck = Deal(*dungeon);
        ASSERT_EQ(deck.TotalCount(), 6);
        for (const Card& card : deck.CardsReadOnly())
        {
            if (const Monster* monster = card->AsMonster(); monster != nullptr && monster->IsBoss)
            {
                EXPECT_TRUE(monster->IsIntroduced) << card->Id;
            }
        }
    }
}

// A run-wide effect that slips a barred card into every new deck.
class SlipsInACurse final : public Effect
{
public:
    explicit SlipsInACurse(Card curse) : _curse(std::move(curse)) {}
    void OnDungeonDeckCreated(Deck<Tile>& deck) override { deck.AddCard(_curse); }

private:
    Card _curse;
};

TEST_F(DungeonDeckBuilderTest, ABarredCardAlreadyInTheDeckIsMovedNotDealtTwice)
{
    GiveHeroDeck(6);
    const Card curse = Curse("Doom");
    Meta().AddGlobalEffect(std::make_shared<SlipsInACurse>(curse));
    const auto dungeon = Dungeons::SubDungeonById("GoblinDen");
    const Deck<Tile> deck = Deal(*dungeon);
    const auto& cards = deck.CardsReadOnly();
    EXPECT_EQ(std::count(cards.begin(), cards.end(), curse), 1);
    EXPECT_GE(IndexOf(deck, curse), DungeonDeckBuilder::INITIAL_SPAWN_COUNT);
}

} // namespace
} // namespace game::testing
