#include "model/Ability.h"
#include "model/Belt.h"
#include "model/Item.h"
#include "tests/items/ItemFixture.h"
#include "text/strings/Errors.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace game::testing
{
namespace
{

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// Each test fills the board with rats around its own tiles, so that no refill moves anything
// but the cell an item empties, and the rats keep the dungeon open.
class BoardTileItemTest : public ItemFixture
{
protected:
    void FillWithRats()
    {
        for (int cell = 0; cell < Board::BOARD_TILE_COUNT; ++cell)
        {
            if (TheBoard().Tiles[static_cast<std::size_t>(cell)] == nullptr)
            {
                MonsterAt("Rat", cell);
            }
        }
    }

    int CountInDeck(const std::string& id)
    {
        const auto cards = Dungeon().DungeonDeck.Cards();
        return static_cast<int>(std::count_if(cards.begin(), cards.end(),
                                              [&](const auto& card) { return card->Id == id; }));
    }
};

TEST_F(BoardTileItemTest, TheSkeletonKeyPaysAtOnceAndSendsTheTileBackIntoTheDeck)
{
    auto sword = PlaceNew("Sword", 4);
    DeckOf({"Spark"});
    FillWithRats();
    auto key = CarryNew("SkeletonKey", 0);

    Select(*key);
    EXPECT_THAT(support->offered, ElementsAre("Sword"));
    Tap(*sword);
    EXPECT_EQ(Dungeon().Gold, 1);
    Settle();

    EXPECT_EQ(TheBoard().IndexOfTile(sword.get()), -1);
    EXPECT_EQ(DeckIds(), "Sword");
    // The rat above falls into the cell and the deck's top card fills the column.
    EXPECT_EQ(BoardIds(), "Rat Spark Rat Rat Rat Rat Rat Rat Rat");
    EXPECT_EQ(Durability(*key), 2);
}

TEST_F(BoardTileItemTest, DragonsGoldMeltsAnItemIntoFiveGoldAndTheCellRefills)
{
    auto sword = PlaceNew("Sword", 4);
    PlaceNew("Spark", 5);
    DeckOf({"Rat"});
    FillWithRats();
    auto potion = CarryNew("DragonsGold", 0);

    Select(*potion);
    EXPECT_THAT(support->offered, ElementsAre("Sword"));
    Tap(*sword);
    Settle();

    EXPECT_EQ(Dungeon().Gold, 5);
    EXPECT_EQ(TheBoard().IndexOfTile(sword.get()), -1);
    EXPECT_EQ(CountInDeck("Sword"), 0);
    EXPECT_EQ(TheBoard().Tiles[4] != nullptr ? TheBoard().Tiles[4]->Id : "-", "Rat");
}

TEST_F(BoardTileItemTest, TheTransmogrificationPotionLeavesTheItemWhenThePoolOffersNone)
{
    // The hero's card pool offers no item here, so there is nothing to turn the sword into.
    auto sword = PlaceNew("Sword", 4);
    FillWithRats();
    auto potion = CarryNew("UnicornPotion", 0);

    Use(*potion, *sword);

    EXPECT_EQ(TheBoard().Tiles[4], sword);
}

TEST_F(BoardTileItemTest, AmanitaEssenceOffersAbilitiesThatStillCostAndLowersByOneEachTime)
{
    auto spark = PlaceNew("Spark", 4);
    PlaceNew("Stab", 5);
    FillWithRats();
    auto essence = CarryNew("AmanitaEssence", 0);

    Select(*essence);
    EXPECT_THAT(support->offered, ElementsAre("Spark"));
    Tap(*spark);
    Settle();
    Use(*essence, *spark);

    EXPECT_EQ(spark->AsAbility()->GetAdjustedGoldCost(), 1);
    EXPECT_EQ(spark->AsAbility()->Cost, 3);
}

TEST_F(BoardTileItemTest, TheArchmagesAmuletTakesAnAbilityFreeAndRefusesWithoutOne)
{
    FillWithRats();
    auto amulet = CarryNew("ArchmagisAmulet", 0);
    Select(*amulet);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(amulet->EffectsReadOnly().back()->GetCantActivateReason(),
              StringResource::Errors::NO_VALID_TARGETS_ITEM);

    auto spark = PlaceNew("Spark", 4);
    Use(*amulet, *spark);

    EXPECT_TRUE(TheBelt().ContainsTile(spark.get()));
    EXPECT_EQ(TheBoard().IndexOfTile(spark.get()), -1);
    EXPECT_EQ(Dungeon().Gold, 0);
    EXPECT_EQ(Durability(*amulet), 1);
}

TEST_F(BoardTileItemTest, TheWitchesBroomShufflesTwoCopiesInAndLeavesTheAbility)
{
    auto spark = PlaceNew("Spark", 4);
    DeckOf({"Rat", "Rat"});
    FillWithRats();
    auto broom = CarryNew("WitchesBroom", 0);

    Select(*broom);
    EXPECT_THAT(support->offered, UnorderedElementsAre("Spark"));
    Tap(*spark);
    Settle();

    EXPECT_EQ(TheBoard().Tiles[4], spark);
    EXPECT_EQ(CountInDeck("Spark"), 2);
    EXPECT_EQ(CountInDeck("Rat"), 2);
}

} // namespace
} // namespace game::testing
