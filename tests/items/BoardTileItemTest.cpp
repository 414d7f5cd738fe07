#include "content/CardPools.h"
#include "engine/Random.h"
#include "model/Ability.h"
#include "model/Belt.h"
#include "model/GameState.h"
#include "model/Hero.h"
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
    Meta().Hero = std::make_unique<Hero>();
    CardPools::LoadFromText("TileId,HeroClass,UnlockLevel,Rarity\nSpark,neutral,0,0\n");
    struct EmptyPoolsAfterwards
    {
        ~EmptyPoolsAfterwards() { CardPools::LoadFromText({}); }
    } emptyPools;
    auto sword = PlaceNew("Sword", 4);
    FillWithRats();
    auto potion = CarryNew("UnicornPotion", 0);

    Use(*potion, *sword);

    EXPECT_EQ(TheBoard().Tiles[4], sword);
}

// The new item is drawn with the run's generator: the same seed turns the sword into the same
// item, two gold cheaper, in the sword's own cell.
TEST_F(BoardTileItemTest, TheTransmogrificationPotionDrawsTheSameItemForTheSameSeed)
{
    CardPools::LoadFromText("TileId,HeroClass,UnlockLevel,Rarity\n"
                            "Crowbar,neutral,0,0\n"
                            "Firecracker,neutral,0,0\n"
                            "Blackjack,neutral,0,0\n"
                            "Spark,neutral,0,0\n"
                            "Tranquilizer,neutral,0,0\n"
                            "RubyRing,neutral,0,0\n");
    struct EmptyPoolsAfterwards
    {
        ~EmptyPoolsAfterwards() { CardPools::LoadFromText({}); }
    } emptyPools;
    // The pool is the run hero's, whose class the run knows.
    Meta().Hero = std::make_unique<Hero>();
    std::vector<std::string> drawn;
    for (const int seed : {5, 5, 6, 7, 8})
    {
        SCOPED_TRACE(seed);
        Meta().Rng = engine::Random(seed);
        auto sword = PlaceNew("Sword", 4);
        FillWithRats();
        auto potion = CarryNew("UnicornPotion", 0);
        Use(*potion, *sword);
        const auto made = TheBoard().Tiles[4];
        ASSERT_NE(made, nullptr);
        ASSERT_NE(made, sword);
        const Item* item = made->AsItem();
        ASSERT_NE(item, nullptr) << made->Id << " is not an item";
        EXPECT_EQ(item->AdjustedCost(), std::max(0, item->Cost - 2));
        drawn.push_back(made->Id);
        TheBoard().Tiles[4] = nullptr;
    }
    EXPECT_EQ(drawn[0], drawn[1]);
    EXPECT_NE(std::count(drawn.begin(), drawn.end(), drawn[0]), 5) << "other seeds, other items";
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
    // A ping over the lowered cost each time, as each use took 1 off.
    EXPECT_EQ(std::count(views.journal.begin(), views.journal.end(), "ping on the cost of Spark"),
              3 - spark->AsAbility()->GetAdjustedGoldCost());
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
