#include "model/Board.h"

#include "model/Buff.h"
#include "model/Item.h"
#include "model/Monster.h"
#include "model/Tile.h"
#include "tests/support/RunFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace game
{
namespace
{

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::MakeTile;
using testing::SpyEffect;

class BoardTest : public testing::RunFixture
{
protected:
    // Fills the given cells with tiles named by their starting cell, each with a move counter.
    std::map<int, std::shared_ptr<Tile>> Fill(std::initializer_list<int> cells)
    {
        std::map<int, std::shared_ptr<Tile>> tiles;
        for (int cell : cells)
        {
            auto tile = Place(MakeTile("t" + std::to_string(cell)), cell);
            auto mover = std::make_shared<SpyEffect>("t" + std::to_string(cell), &journal);
            mover->OnThisTileDidMove = [this, cell]
            { journal.push_back("moved" + std::to_string(cell)); };
            tile->AddEffect(mover);
            tiles[cell] = tile;
        }
        journal.clear();
        return tiles;
    }

    std::vector<int> CellsOf(const std::vector<std::shared_ptr<Tile>>& tiles)
    {
        std::vector<int> cells;
        for (const auto& tile : tiles)
        {
            cells.push_back(tile == nullptr ? -1 : TheBoard().IndexOfTile(tile.get()));
        }
        return cells;
    }
};

TEST_F(BoardTest, NeighboursAreLeftRightAboveBelowWithEmptyCellsKept)
{
    auto tiles = Fill({0, 1, 3, 5, 7, 8});
    EXPECT_EQ(CellsOf(TheBoard().AdjacentTiles(4)), (std::vector<int>{3, 5, 1, 7}));
    EXPECT_EQ(CellsOf(TheBoard().AdjacentTiles(0)), (std::vector<int>{1, 3}));
    EXPECT_EQ(CellsOf(TheBoard().AdjacentTiles(8)), (std::vector<int>{7, 5}));
    EXPECT_EQ(CellsOf(TheBoard().AdjacentTiles(tiles[1].get())), (std::vector<int>{0, -1, -1}))
        << "cell 2 and 4 empty";
    EXPECT_THAT(TheBoard().AdjacentTiles(-1), IsEmpty());
    EXPECT_THAT(TheBoard().AdjacentTiles(MakeTile().get()), IsEmpty());
}

TEST_F(BoardTest, RowsAndColumnsHoldThePresentTilesInOrder)
{
    auto tiles = Fill({3, 5, 1, 7});
    EXPECT_EQ(CellsOf(TheBoard().TilesInRow(tiles[5].get())), (std::vector<int>{3, 5}));
    EXPECT_EQ(CellsOf(TheBoard().TilesInColumn(tiles[7].get())), (std::vector<int>{1, 7}));
    auto stranger = MakeTile();
    EXPECT_THAT(TheBoard().TilesInRow(stranger.get()), IsEmpty());
    EXPECT_THAT(TheBoard().TilesInColumn(stranger.get()), IsEmpty());
    EXPECT_EQ(TheBoard().TilePosition2D(tiles[5].get()), std::make_pair(2.0f, 1.0f));
    EXPECT_EQ(TheBoard().TilePosition2D(stranger.get()), std::make_pair(-1.0f, 0.0f));
    EXPECT_EQ(TheBoard().GetTileBelow(4), tiles[7]);
    EXPECT_EQ(TheBoard().GetTileBelow(7), nullptr) << "the bottom row has nothing below";
    EXPECT_EQ(TheBoard().GetEmptyIndices(), (std::vector<int>{0, 2, 4, 6, 8}));
}

TEST_F(BoardTest, ATileEnteringAColumnFallsToItsFirstTakenCell)
{
    EXPECT_EQ(TheBoard().GetPositionAfterGravity(4), 7) << "an empty column lands at the bottom";
    Fill({4});
    EXPECT_EQ(TheBoard().GetPositionAfterGravity(7), 1) << "row 1 taken: rest on row 0";
}

TEST_F(BoardTest, CellsOffTheBoardAreAClearError)
{
    EXPECT_THROW(TheBoard().TileAt(3, 0), std::out_of_range);
    EXPECT_THROW(TheBoard().TileAt(0, 3), std::out_of_range);
    EXPECT_THROW(TheBoard().AddTile(MakeTile(), 9), std::out_of_range);
    EXPECT_THROW(TheBoard().AdjacentTiles(9), std::out_of_range);
    EXPECT_THROW(TheBoard().GetPositionAfterGravity(12), std::out_of_range);
    Board unpopulated;
    EXPECT_THROW(unpopulated.TileAt(0, 0), std::out_of_range);
    EXPECT_THROW(TheBoard().MoveDown(MakeTile().get()), std::logic_error);
}

struct GravityCase
{
    const char* name;
    std::vector<int> filled;
    // Where each tile (by starting cell) ends, and the order of the move callbacks.
    std::map<int, int> endCells;
    std::vector<std::string> moves;
};

TEST_F(BoardTest, GravitySettlesInTwoBottomUpPasses)
{
    const GravityCase cases[] = {
        {"a full column stays", {1, 4, 7}, {{1, 1}, {4, 4}, {7, 7}}, {}},
        {"a lone top tile falls two rows, heard once per row", {0}, {{0, 6}}, {"moved0", "moved0"}},
        {"rows 0 and 1 over an empty bottom fall one row each, lower first",
         {2, 5},
         {{2, 5}, {5, 8}},
         {"moved5", "moved2"}},
        {"columns settle side by side",
         {0, 4, 2},
         {{0, 6}, {4, 7}, {2, 8}},
         {"moved4", "moved2", "moved0", "moved2", "moved0"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        TheBoard().Tiles.assign(Board::BOARD_TILE_COUNT, nullptr);
        std::map<int, std::shared_ptr<Tile>> tiles;
        for (int cell : c.filled)
        {
            tiles.merge(Fill({cell}));
        }
        TheBoard().SettleGravity();
        for (const auto& [start, end] : c.endCells)
        {
            EXPECT_EQ(TheBoard().IndexOfTile(tiles[start].get()), end)
                << "tile from cell " << start;
        }
        std::vector<std::string> moves;
        for (const auto& entry : journal)
        {
            if (entry.rfind("moved", 0) == 0)
            {
                moves.push_back(entry);
            }
        }
        EXPECT_EQ(moves, c.moves);
        journal.clear();
    }
}

TEST_F(BoardTest, GravityWarnsTheBoardFirstAndAFallingMonstersBuffsHearEachRow)
{
    struct MoveCounter final : Buff
    {
        MoveCounter() { Id = "MoveCounter"; }
        void OnMove(Tile*) override { ++moves; }
        int moves = 0;
    };
    auto monster = Place(MakeTile<Monster>("Goblin"), 1);
    auto counter = std::make_shared<MoveCounter>();
    monster->ApplyBuff(counter);
    auto spy = std::make_shared<SpyEffect>("goblin", &journal);
    spy->OnThisTileDidMove = [this] { journal.push_back("goblin.moved"); };
    monster->AddEffect(spy);
    journal.clear();

    TheBoard().SettleGravity();
    EXPECT_EQ(counter->moves, 2);
    EXPECT_THAT(journal, ElementsAre("goblin.preGravity", "goblin.moved", "goblin.moved"));
}

TEST_F(BoardTest, RemovalTellsEveryoneInOrderEvenForATileNotOnTheBoard)
{
    auto perk = std::make_shared<SpyEffect>("perk", &journal);
    GivePerk(perk);
    Meta().AddGlobalEffect(std::make_shared<SpyEffect>("run", &journal));
    int removedEvents = 0;
    TheBoard().TileRemoved.Subscribe([&](Tile*) { ++removedEvents; });

    auto stranger = MakeTile("Stranger");
    TheBoard().RemoveTile(stranger.get());
    EXPECT_THAT(journal, ElementsAre("perk.otherRemoved", "run.otherRemoved"));
    EXPECT_EQ(removedEvents, 0);

    journal.clear();
    auto tile = Place(MakeTile("Leaving"), 4);
    auto own = std::make_shared<SpyEffect>("own", &journal);
    own->OnThisTileRemovedFromBoard = [this] { journal.push_back("own.thisRemoved"); };
    tile->AddEffect(own);
    journal.clear();
    std::weak_ptr<Tile> watched = tile;
    tile.reset();
    TheBoard().RemoveTile(TheBoard().Tiles[4].get());
    EXPECT_THAT(journal, ElementsAre("perk.otherRemoved", "run.otherRemoved", "own.thisRemoved"));
    EXPECT_EQ(removedEvents, 1);
    EXPECT_EQ(TheBoard().Tiles[4], nullptr);
    EXPECT_TRUE(watched.expired())
        << "the cell held the last reference, kept only until the removal was told";
}

TEST_F(BoardTest, KindFiltersKeepTheirKindInCellOrder)
{
    auto sword = Place(MakeTile<Item>("Sword"), 5);
    sword->ItemType = ItemType::Attack;
    auto bow = Place(MakeTile<Item>("Bow"), 2);
    bow->ItemType = ItemType::Ranged;
    auto goblin = Place(MakeTile<Monster>("Goblin"), 0);
    EXPECT_EQ(CellsOf(TheBoard().AllWeapons()), (std::vector<int>{5}));
    EXPECT_EQ(CellsOf(TheBoard().AllItems()), (std::vector<int>{2, 5}));
    EXPECT_EQ(CellsOf(TheBoard().AllMonsters()), (std::vector<int>{0}));
}

} // namespace
} // namespace game
