#include "core/Deck.h"

#include "core/ListExt.h"
#include "core/RunGenerator.h"
#include "engine/Random.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace game
{
namespace
{

using ::testing::ElementsAre;

struct Card
{
    std::string name;
};

using CardPtr = std::shared_ptr<Card>;

class DeckTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* name : {"a", "b", "c", "d", "e"})
        {
            cards.push_back(std::make_shared<Card>(Card{name}));
        }
        deck.Shuffled.Subscribe([this] { events.push_back("shuffled"); });
        deck.CardDrawn.Subscribe([this](const CardPtr& c)
                                 { events.push_back("drawn " + c->name); });
        deck.CardRemoved.Subscribe([this](const CardPtr& c)
                                   { events.push_back("removed " + c->name); });
        deck.CardAdded.Subscribe([this](const CardPtr& c)
                                 { events.push_back("added " + c->name); });
    }

    void TearDown() override { SetRunGeneratorSource(nullptr); }

    void Fill(std::size_t count)
    {
        deck.AddCards(std::vector<CardPtr>(cards.begin(),
                                           cards.begin() + static_cast<std::ptrdiff_t>(count)));
    }

    static std::vector<std::string> Names(const std::vector<CardPtr>& pile)
    {
        std::vector<std::string> names;
        for (const auto& card : pile)
        {
            names.push_back(card->name);
        }
        return names;
    }

    std::vector<CardPtr> cards;
    Deck<Card> deck;
    std::vector<std::string> events;
};

TEST_F(DeckTest, ShufflingDrawsLikeTheListShuffleAndCanKeepTheTopCard)
{
    struct Case
    {
        const char* name;
        bool keepFirstCard;
    };
    for (const Case& c : {Case{"whole pile", false}, Case{"keeping the top", true}})
    {
        SCOPED_TRACE(c.name);
        Deck<Card> shuffled;
        shuffled.AddCards(cards);
        int raised = 0;
        shuffled.Shuffled.Subscribe([&] { ++raised; });
        engine::Random random(99);
        shuffled.Shuffle(c.keepFirstCard, random);

        engine::Random replay(99);
        std::vector<CardPtr> rest(cards.begin() + (c.keepFirstCard ? 1 : 0), cards.end());
        ListExt::Shuffle(rest, &replay);
        std::vector<CardPtr> expected;
        if (c.keepFirstCard)
        {
            expected.push_back(cards[0]);
        }
        expected.insert(expected.end(), rest.begin(), rest.end());

        EXPECT_EQ(shuffled.Cards(), expected);
        EXPECT_EQ(random, replay);
        EXPECT_EQ(raised, 1);
    }
}

TEST_F(DeckTest, KeepingTheOnlyCardDrawsNothingAndStillAnnouncesTheShuffle)
{
    Fill(1);
    engine::Random random(5);
    deck.Shuffle(true, random);
    EXPECT_THAT(Names(deck.Cards()), ElementsAre("a"));
    EXPECT_EQ(random, engine::Random(5));
    EXPECT_THAT(events, ElementsAre("shuffled"));
}

TEST_F(DeckTest, TheRunShuffleUsesTheRunsGeneratorAndNeedsARun)
{
    Fill(5);
    EXPECT_THROW(deck.Shuffle(false), std::logic_error);
    EXPECT_THAT(Names(deck.Cards()), ElementsAre("a", "b", "c", "d", "e"));
    EXPECT_THAT(events, ::testing::IsEmpty());

    engine::Random runGenerator(1234);
    SetRunGeneratorSource([&runGenerator] { return &runGenerator; });
    deck.Shuffle(false);

    engine::Random replay(1234);
    std::vector<CardPtr> expected = cards;
    ListExt::Shuffle(expected, &replay);
    EXPECT_EQ(deck.Cards(), expected);
    EXPECT_EQ(runGenerator, replay);
}

TEST_F(DeckTest, InsertRandomlyNeverPutsTheCardOnTopAndRaisesNothing)
{
    auto extra = std::make_shared<Card>(Card{"x"});
    struct Case
    {
        const char* name;
        std::size_t pile;
        // Makes the draws by hand and answers where the card must land.
        std::function<int(engine::Random&)> replay;
    };
    const std::vector<Case> cases{
        {"empty pile: the only place, no draw", 0, [](engine::Random&) { return 0; }},
        {"one card: the bottom", 1,
         [](engine::Random& r)
         {
             r.Next(1, 1);
             return 1;
         }},
        {"two cards: between them", 2,
         [](engine::Random& r)
         {
             r.Next(1, 2);
             return 1;
         }},
        {"five cards: anywhere below the top", 5, [](engine::Random& r) { return r.Next(1, 5); }},
    };
    for (const auto& c : cases)
    {
        for (int seed = 0; seed < 20; ++seed)
        {
            SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(seed));
            Deck<Card> pile;
            pile.AddCards(std::vector<CardPtr>(
                cards.begin(), cards.begin() + static_cast<std::ptrdiff_t>(c.pile)));
            int raised = 0;
            pile.Shuffled.Subscribe([&] { ++raised; });
            pile.CardAdded.Subscribe([&](const CardPtr&) { ++raised; });
            engine::Random random(seed);
            pile.InsertRandomly(extra, &random);

            engine::Random replay(seed);
            const auto position = static_cast<std::size_t>(c.replay(replay));
            ASSERT_EQ(pile.TotalCount(), static_cast<int>(c.pile) + 1);
            EXPECT_EQ(pile.Cards()[position], extra);
            EXPECT_EQ(random, replay);
            EXPECT_EQ(raised, 0);
        }
    }
}

TEST_F(DeckTest, RaisesExactlyTheEventsOfEachOperation)
{
    struct Case
    {
        const char* name;
        std::function<void(Deck<Card>&, std::vector<CardPtr>&)> operation;
        std::vector<std::string> expectedEvents;
        std::vector<std::string> expectedPile;
    };
    auto stranger = std::make_shared<Card>(Card{"stranger"});
    const std::vector<Case> cases{
        {"draw", [](Deck<Card>& d, auto&) { d.DrawCard(); }, {"drawn a"}, {"b", "c"}},
        {"remove a card",
         [](Deck<Card>& d, auto& c) { d.RemoveCard(c[1]); },
         {"removed b"},
         {"a", "c"}},
        {"remove a card not in the pile",
         [stranger](Deck<Card>& d, auto&) { d.RemoveCard(stranger); },
         {"removed stranger"},
         {"a", "b", "c"}},
        {"remove at", [](Deck<Card>& d, auto&) { d.RemoveAt(2); }, {"removed c"}, {"a", "b"}},
        {"add", [](Deck<Card>& d, auto& c) { d.AddCard(c[4]); }, {"added e"}, {"a", "b", "c", "e"}},
        {"add several",
         [](Deck<Card>& d, auto& c) {
             d.AddCards({c[3], c[4]});
         },
         {},
         {"a", "b", "c", "d", "e"}},
        {"insert", [](Deck<Card>& d, auto& c) { d.InsertCard(3, c[4]); }, {}, {"a", "b", "c", "e"}},
        {"empty", [](Deck<Card>& d, auto&) { d.Empty(); }, {}, {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Deck<Card> pile;
        pile.AddCards({cards[0], cards[1], cards[2]});
        std::vector<std::string> raised;
        pile.Shuffled.Subscribe([&] { raised.push_back("shuffled"); });
        pile.CardDrawn.Subscribe([&](const CardPtr& x) { raised.push_back("drawn " + x->name); });
        pile.CardRemoved.Subscribe([&](const CardPtr& x)
                                   { raised.push_back("removed " + x->name); });
        pile.CardAdded.Subscribe([&](const CardPtr& x) { raised.push_back("added " + x->name); });

        c.operation(pile, cards);

        EXPECT_EQ(raised, c.expectedEvents);
        EXPECT_EQ(Names(pile.Cards()), c.expectedPile);
    }
}

TEST_F(DeckTest, CardsCompareByIdentity)
{
    auto twin = std::make_shared<Card>(Card{"a"});
    deck.AddCards({cards[0], twin, cards[0]});

    deck.RemoveCard(cards[0]);

    const auto pile = deck.Cards();
    ASSERT_EQ(pile.size(), 2u);
    EXPECT_EQ(pile[0], twin) << "an equal card is not the same card";
    EXPECT_EQ(pile[1], cards[0]) << "only the first occurrence goes";
}

TEST_F(DeckTest, DrawingTakesFromTheTopAndTheCopyDoesNotFollow)
{
    Fill(3);
    const auto before = deck.Cards();
    EXPECT_EQ(deck.DrawCard(), cards[0]);
    EXPECT_EQ(deck.DrawCard(), cards[1]);
    EXPECT_EQ(before.size(), 3u);
    EXPECT_EQ(deck.TotalCount(), 1);
}

TEST_F(DeckTest, BrokenPreconditionsThrowAndLeaveThePile)
{
    struct Case
    {
        const char* name;
        std::size_t pile;
        std::function<void(Deck<Card>&)> operation;
    };
    auto card = std::make_shared<Card>(Card{"x"});
    const std::vector<Case> cases{
        {"draw from an empty pile", 0, [](Deck<Card>& d) { d.DrawCard(); }},
        {"remove below the top", 2, [](Deck<Card>& d) { d.RemoveAt(-1); }},
        {"remove past the bottom", 2, [](Deck<Card>& d) { d.RemoveAt(2); }},
        {"insert below the top", 2, [card](Deck<Card>& d) { d.InsertCard(-1, card); }},
        {"insert past the bottom", 2, [card](Deck<Card>& d) { d.InsertCard(3, card); }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Deck<Card> pile;
        pile.AddCards(std::vector<CardPtr>(cards.begin(),
                                           cards.begin() + static_cast<std::ptrdiff_t>(c.pile)));
        int raised = 0;
        pile.CardDrawn.Subscribe([&](const CardPtr&) { ++raised; });
        pile.CardRemoved.Subscribe([&](const CardPtr&) { ++raised; });
        EXPECT_THROW(c.operation(pile), std::out_of_range);
        EXPECT_EQ(pile.TotalCount(), static_cast<int>(c.pile));
        EXPECT_EQ(raised, 0);
    }
    Deck<Card> pile;
    pile.AddCards({cards[0], cards[1]});
    EXPECT_NO_THROW(pile.InsertCard(2, card)) << "the bottom is a valid place";
    EXPECT_EQ(pile.Cards().back(), card);
}

} // namespace
} // namespace game
