#include "audio/Sounds.h"
#include "core/Stat.h"
#include "core/Timeline.h"
#include "effects/base/IRequiresTarget.h"
#include "effects/base/providers/StringLiteral.h"
#include "effects/base/providers/TileByNameProvider.h"
#include "effects/items/board/AddToTopOfDeck.h"
#include "effects/items/board/ConjureTileIntoDeck.h"
#include "effects/items/board/PushUp.h"
#include "effects/items/board/PutTileOnTopOfDeck.h"
#include "effects/items/board/RemoveAndPutBackIntoDeck.h"
#include "effects/items/board/RemoveTarget.h"
#include "effects/items/board/RemoveThis.h"
#include "effects/items/board/ReplaceTileWith.h"
#include "effects/items/board/ShuffleTargetIntoDeck.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Item.h"
#include "model/Monster.h"
#include "model/TileFilter.h"
#include "tests/boardactions/BoardActionFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

// The middle column of the board, top to bottom.
std::string MiddleColumn(const Board& board)
{
    std::string ids;
    for (int cell : {1, 4, 7})
    {
        const auto& tile = board.Tiles[static_cast<std::size_t>(cell)];
        ids += (ids.empty() ? "" : " ") + (tile != nullptr ? tile->Id : std::string("-"));
    }
    return ids;
}

class BoardMoveTest : public BoardActionFixture
{
protected:
    // An effect of the given class on a spell in the belt, aimed at the target.
    bool Aim(const std::shared_ptr<Effect>& effect, Tile* target)
    {
        spell = Carry(Make("Spark"), 0);
        spell->AddEffect(effect);
        return effect->AsRequiresTarget()->Apply(target);
    }

    std::string SortedDeckIds() const
    {
        std::vector<std::string> ids;
        for (const auto& card : CurrentRun::Dungeon()->DungeonDeck.Cards())
        {
            ids.push_back(card->Id);
        }
        std::sort(ids.begin(), ids.end());
        std::string joined;
        for (const auto& id : ids)
        {
            joined += (joined.empty() ? "" : " ") + id;
        }
        return joined;
    }

    std::shared_ptr<Tile> spell;
};

TEST_F(BoardMoveTest, PushingUpMovesTheTargetOneRowOrOffTheBoard)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> column;
        int targetCell;
        bool slain;
        bool pushed;
        std::string columnAfter;
        std::string pushSound;
    };
    const std::vector<Case> cases{
        {"a middle tile swaps with the top one",
         {"Potion", "Rat", "Ogre"},
         4,
         false,
         true,
         "Rat Potion Ogre",
         ""},
        {"a bottom tile swaps with the middle one",
         {"Potion", "Rat", "Ogre"},
         7,
         false,
         true,
         "Potion Ogre Rat",
         ""},
        {"with the cell above empty gravity pulls it back",
         {"-", "Rat", "Ogre"},
         4,
         false,
         true,
         "- Rat Ogre",
         ""},
        {"a top tile goes into the deck and the top card falls in",
         {"Potion", "Rat", "Ogre"},
         1,
         false,
         true,
         "Sword Rat Ogre",
         Sounds::PUSH_TILE_OFF_BOARD},
        {"a slain monster stays", {"Potion", "Rat", "Ogre"}, 4, true, false, "Potion Rat Ogre", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TheBoard().Tiles.assign(Board::BOARD_TILE_COUNT, nullptr);
        DeckOf({"Sword", "Spark", "Spark"});
        for (int row = 0; row < 3; ++row)
        {
            if (c.column[static_cast<std::size_t>(row)] != "-")
            {
                PlaceNew(c.column[static_cast<std::size_t>(row)], 1 + 3 * row);
            }
        }
        auto target = TheBoard().Tiles[static_cast<std::size_t>(c.targetCell)];
        if (c.slain)
        {
            target->AsMonster()->Hp->Set(0);
        }
        views.sounds.clear();

        EXPECT_EQ(Aim(std::make_shared<PushUp>(), target.get()), c.pushed);
        Settle();

        EXPECT_EQ(MiddleColumn(TheBoard()), c.columnAfter);
        EXPECT_EQ(views.CountSound(Sounds::PUSH_TILE_OFF_BOARD), c.pushSound.empty() ? 0 : 1);
        if (!c.pushSound.empty())
        {
            // Shuffled in below the top card, which was drawn into the freed cell.
            EXPECT_NE(DeckIds().find("Potion"), std::string::npos);
        }
    }
}

TEST_F(BoardMoveTest, OnlyTheTileThatCameDownHearsItMoved)
{
    auto top = PlaceNew("Potion", 1);
    auto rat = PlaceNew("Rat", 4);
    PlaceNew("Ogre", 7);
    for (const auto& tile : {top, rat})
    {
        auto listener = std::make_shared<Effect>();
        // The id, not the tile: a tile holding a callback that holds the tile is never freed.
        listener->OnThisTileDidMove = [this, id = tile->Id] { journal.push_back(id + " moved"); };
        tile->AddEffect(listener);
    }
    Aim(std::make_shared<PushUp>(), rat.get());
    EXPECT_EQ(journal, std::vector<std::string>{"Potion moved"});
}

TEST_F(BoardMoveTest, RemovalsRefillTheColumnFromTheDeck)
{
    struct Case
    {
        const char* name;
        std::shared_ptr<Effect> effect;
        bool acted;
        std::string columnAfter;
        // The cards left, in name order: a shuffle decides their order.
        std::string deckAfter;
    };
    const std::vector<Case> cases{
        {"removed for good", std::make_shared<RemoveTarget>(), true, "Sword Potion Ogre", "Spark"},
        {"shuffled back into the deck", std::make_shared<RemoveAndPutBackIntoDeck>(), true,
         "Sword Potion Ogre", "Rat Spark"},
        {"put on top of the deck, and drawn again at once", std::make_shared<PutTileOnTopOfDeck>(),
         true, "Rat Potion Ogre", "Spark Sword"},
        {"replaced by a fresh tile of an id, with no fall",
         std::make_shared<ReplaceTileWith>(std::make_shared<StringLiteral>("Spark")), true,
         "Potion Spark Ogre", "Spark Sword"},
        {"replaced by a provider's tile",
         std::make_shared<ReplaceTileWith>(std::make_shared<TileByNameProvider>("Sword")), true,
         "Potion Sword Ogre", "Spark Sword"},
        {"replaced by nothing, so the deck refills it",
         std::make_shared<ReplaceTileWith>(std::make_shared<StringLiteral>("Nothing")), false,
         "Sword Potion Ogre", "Spark"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TheBoard().Tiles.assign(Board::BOARD_TILE_COUNT, nullptr);
        DeckOf({"Sword", "Spark"});
        PlaceNew("Potion", 1);
        auto rat = PlaceNew("Rat", 4);
        PlaceNew("Ogre", 7);

        EXPECT_EQ(Aim(c.effect, rat.get()), c.acted);
        Settle();

        EXPECT_EQ(MiddleColumn(TheBoard()), c.columnAfter);
        EXPECT_EQ(SortedDeckIds(), c.deckAfter);
    }
}

TEST_F(BoardMoveTest, ARemovalAimedAtATileOffTheBoardDoesNothing)
{
    PlaceNew("Ogre", 7);
    DeckOf({"Sword"});
    auto stray = Make("Rat");
    for (const auto& effect : std::vector<std::shared_ptr<Effect>>{
             std::make_shared<RemoveTarget>(), std::make_shared<RemoveAndPutBackIntoDeck>(),
             std::make_shared<PushUp>(),
             std::make_shared<ReplaceTileWith>(std::make_shared<StringLiteral>("Spark"))})
    {
        EXPECT_FALSE(Aim(effect, stray.get()));
    }
    Settle();
    EXPECT_EQ(BoardIds(), "- - - - - - - Ogre -");
    EXPECT_EQ(DeckIds(), "Sword");
}

TEST_F(BoardMoveTest, AShuffledCopyJoinsTheDeckWhileTheTargetStays)
{
    auto rat = PlaceNew("Rat", 7);
    DeckOf({"Sword", "Potion"});
    EXPECT_TRUE(Aim(std::make_shared<ShuffleTargetIntoDeck>(), rat.get()));
    Settle();

    EXPECT_EQ(TheBoard().Tiles[7], rat);
    const auto deck = Dungeon().DungeonDeck.Cards();
    ASSERT_EQ(deck.size(), 3u);
    EXPECT_EQ(deck.front()->Id, "Sword");
    int copies = 0;
    for (const auto& card : deck)
    {
        if (card->Id == "Rat")
        {
            ++copies;
            EXPECT_NE(card, rat);
            EXPECT_NE(card->Guid, rat->Guid);
        }
    }
    EXPECT_EQ(copies, 1);
}

TEST_F(BoardMoveTest, CardsPutOnTopAreDrawnNext)
{
    PlaceNew("Ogre", 7);
    DeckOf({"Sword", "Potion"});
    auto spellTile = Carry(Make("Spark"), 0);
    auto top = std::make_shared<PutTileOnTopOfDeck>("Rat");
    auto next = std::make_shared<AddToTopOfDeck>("Spark");
    spellTile->AddEffect(top);
    spellTile->AddEffect(next);

    top->Apply();
    EXPECT_EQ(DeckIds(), "Rat Sword Potion");
    EXPECT_EQ(boardViews.journal, (std::vector<std::string>{"deck count", "next tile"}));

    boardViews.journal.clear();
    next->Apply();
    EXPECT_EQ(DeckIds(), "Spark Rat Sword Potion");
    EXPECT_EQ(boardViews.journal, std::vector<std::string>{"next tile"});
}

TEST_F(BoardMoveTest, RemoveThisTakesItsTileFromTheBeltAndFromTheBoard)
{
    PlaceNew("Ogre", 7);
    DeckOf({"Sword"});
    auto carried = Carry(Make("Spark"), 2);
    auto remove = std::make_shared<RemoveThis>();
    carried->AddEffect(remove);
    remove->Apply();
    EXPECT_EQ(TheBelt().TileAt(2), nullptr);

    auto curse = PlaceNew("Potion", 4);
    auto vanish = std::make_shared<RemoveThis>();
    curse->AddEffect(vanish);
    vanish->timelineChannel = "curse";
    vanish->Apply();
    Settle();
    EXPECT_EQ(MiddleColumn(TheBoard()), "- Sword Ogre");
}

} // namespace
} // namespace game::testing
