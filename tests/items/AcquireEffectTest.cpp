/*
 * Tests items whose effect fires when they enter the belt. Each test lays out the board, belt or
 * deck, brings the item in through Take or Draft, and checks the monsters, gold, deck or belt
 * after Settle has let the queued work finish. Cells are numbered row by row on a board three
 * wide, so cell 4 is the centre, 1 and 7 share its column, 3 and 5 its row. Take moves a tile from
 * a cell, whereas a drafted tile has no cell and so no neighbours.
 */
#include "audio/Sounds.h"
#include "core/Stat.h"
#include "effects/items/armor/MageHat.h"
#include "effects/items/armor/PlagueMask.h"
#include "effects/items/armor/SnowParka.h"
#include "effects/items/weapons/CaptainsCutlass.h"
#include "effects/items/weapons/CombatKnife.h"
#include "effects/items/weapons/Firestarter.h"
#include "effects/items/weapons/Shredder.h"
#include "model/Belt.h"
#include "model/Buff.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Item.h"
#include "tasks/AddTileToBeltFromBoardTask.h"
#include "tasks/AddTileToBeltTask.h"
#include "tests/items/ItemFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

// Items that act the moment they are taken, each an item carrying its effect.
class AcquireEffectTest : public ItemFixture
{
protected:
    // The base SetUp comes first; the items are then defined under ids that can differ from the
    // name of the effect class, as with "FirestarterStaff".
    void SetUp() override
    {
        ItemFixture::SetUp();
        Carrying<SnowParka>("SnowParka");
        Carrying<Firestarter>("FirestarterStaff");
        Carrying<CaptainsCutlass>("CaptainsCutlass");
        Carrying<MageHat>("MageHat");
        Carrying<CombatKnife>("CombatKnife");
        Carrying<PlagueMask>("PlagueMask");
        Carrying<Shredder>("Shredders");
    }

    // Registers a function and not a finished list, so each call of it makes a new effect object
    // and two copies of an item need not share one.
    template <class Rule> void Carrying(const std::string& id)
    {
        DefineItem(id, [] { return EffectList{std::make_shared<Rule>()}; });
    }

    // Takes the board tile into the belt the ordinary way, free of charge.
    void Take(const std::shared_ptr<Tile>& tile)
    {
        AddTileToBeltFromBoardTask::Execute(tile, true, nullptr);
        Settle();
    }

    // Puts the tile straight into the belt, as a draft does: it is on no board cell.
    void Draft(const std::shared_ptr<Tile>& tile)
    {
        AddTileToBeltTask::Execute(tile, true, true, nullptr);
        Settle();
    }

    int CountInDeck(const std::string& id)
    {
        // Kept in a local so that begin and end come from the same container, even if Cards
        // returns a new one on each call.
        const auto cards = Dungeon().DungeonDeck.Cards();
        return static_cast<int>(std::count_if(cards.begin(), cards.end(),
                                              [&](const auto& card) { return card->Id == id; }));
    }

    std::vector<std::string> BeltIds() const
    {
        std::vector<std::string> ids;
        for (const auto& tile : CurrentRun::Dungeon()->Belt->SafeTiles())
        {
            // An empty slot is written as "-" and not skipped, so that the position in the list is
            // the slot number.
            ids.push_back(tile != nullptr ? tile->Id : "-");
        }
        return ids;
    }
};

TEST_F(AcquireEffectTest, TheSnowParkaFreezesItsRowAndColumnAndIsSilentForALoneVictim)
{
    // Cell 1 shares the parka's column and cell 3 its row, while cell 0 touches it only at the
    // corner. Two victims make one sound, not two.
    auto above = MonsterAt("Ogre", 1);
    auto beside = MonsterAt("Ogre", 3);
    auto corner = MonsterAt("Ogre", 0);
    Take(PlaceNew("SnowParka", 4));
    EXPECT_TRUE(above->IsFrozen());
    EXPECT_TRUE(beside->IsFrozen());
    EXPECT_FALSE(corner->IsFrozen());
    EXPECT_EQ(views.CountSound(Sounds::COMBAT_SPELL_ICE), 1);

    // The recorded sounds and the board are cleared so that the second half counts from zero and
    // has a single monster: cell 5, above the parka in cell 8.
    views.sounds.clear();
    TheBoard().Tiles.assign(Board::BOARD_TILE_COUNT, nullptr);
    auto alone = MonsterAt("Ogre", 5);
    Take(PlaceNew("SnowParka", 8));
    EXPECT_TRUE(alone->IsFrozen());
    EXPECT_EQ(views.CountSound(Sounds::COMBAT_SPELL_ICE), 0);
}

// The cells below are full, so that no burning monster falls (a fall makes the burn tick).
TEST_F(AcquireEffectTest, TheFirestarterBurnsOnlyItsNeighboursAndNothingWhenDrafted)
{
    auto right = MonsterAt("Ogre", 1);
    auto below = MonsterAt("Ogre", 3);
    auto diagonal = MonsterAt("Ogre", 4);
    // Cell 6 supports the monster in cell 3, and cell 7 the one in cell 4.
    for (const int cell : {6, 7})
    {
        MonsterAt("Ogre", cell);
    }
    Take(PlaceNew("FirestarterStaff", 0));
    for (const auto& monster : {right, below})
    {
        ASSERT_TRUE(monster->IsBurned());
        EXPECT_EQ(monster->Buffs().Find("Burn")->Level(), 1);
    }
    EXPECT_FALSE(diagonal->IsBurned());

    // The two neighbours burn already, so the diagonal monster is the one that would show a
    // drafted staff burning something.
    Draft(Make("FirestarterStaff"));
    EXPECT_FALSE(diagonal->IsBurned());
}

TEST_F(AcquireEffectTest, TheCaptainsCutlassRobsEveryMonsterOfItsRowAndColumn)
{
    MonsterAt("Ogre", 1);
    MonsterAt("Ogre", 3);
    MonsterAt("Ogre", 7);
    MonsterAt("Ogre", 0);
    Take(PlaceNew("CaptainsCutlass", 4));
    // Cells 1, 3 and 7 pay one gold each and cell 0 pays nothing. The total is compared and not
    // the gain, so the test counts on starting with no gold.
    EXPECT_EQ(Dungeon().Gold, 3);
}

// The board is full and the deck's top card refills the hat's column, so the copies stay in the
// deck, shuffled in below that card.
TEST_F(AcquireEffectTest, TheMageHatCopiesTheAbilitiesOfItsRowIntoTheDeck)
{
    auto spark = PlaceNew("Spark", 3);
    PlaceNew("Stab", 5);
    // Rats fill the other two rows, so the abilities in cells 3 and 5 are the only ones on the
    // board.
    for (const int cell : {0, 1, 2, 6, 7, 8})
    {
        MonsterAt("Rat", cell);
    }
    DeckOf({"Rat"});
    Take(PlaceNew("MageHat", 4));
    // The original is still in its cell: the hat copies an ability and does not move it.
    EXPECT_EQ(TheBoard().IndexOfTile(spark.get()), 3);
    EXPECT_EQ(CountInDeck("Spark"), 1);
    EXPECT_EQ(CountInDeck("Stab"), 1);
}

TEST_F(AcquireEffectTest, TheCombatKnifeShufflesTwoStabsIntoTheDeck)
{
    // Every cell but the knife's own is filled, and the single card in the deck can refill that
    // one, so neither new Stab has to leave the deck before the count.
    for (const int cell : {0, 1, 2, 3, 5, 6, 7, 8})
    {
        MonsterAt("Rat", cell);
    }
    DeckOf({"Rat"});
    Take(PlaceNew("CombatKnife", 4));
    EXPECT_EQ(CountInDeck("Stab"), 2);
}

TEST_F(AcquireEffectTest, ThePlagueMaskFillsEveryEmptySlotWithAPoisonVial)
{
    MonsterAt("Ogre", 0);
    CarryNew("Sword", 0);
    Take(PlaceNew("PlagueMask", 4));
    // The sword holds slot 0 and the mask takes slot 1, which leaves slots 2 and 3 of the four for
    // the vials.
    EXPECT_EQ(BeltIds(),
              (std::vector<std::string>{"Sword", "PlagueMask", "PoisonPotion", "PoisonPotion"}));
    EXPECT_TRUE(TheBelt().TileAt(2)->IsSpawned);
}

TEST_F(AcquireEffectTest, ShreddersArriveAsAPairAndTheCopyMakesNoCopy)
{
    MonsterAt("Ogre", 0);
    auto shredders = PlaceNew("Shredders", 4);
    EXPECT_TRUE(shredders->AsItem()->IsPiercing());
    Take(shredders);
    // Two empty slots remain, which is the proof that the copy did not trigger the effect again:
    // there was room for more.
    EXPECT_EQ(BeltIds(), (std::vector<std::string>{"Shredders", "Shredders", "-", "-"}));
    // The spawned mark separates the pair: the one taken from the board lacks it, the added one
    // has it.
    EXPECT_FALSE(TheBelt().TileAt(0)->IsSpawned);
    EXPECT_TRUE(TheBelt().TileAt(1)->IsSpawned);
}

} // namespace
} // namespace game::testing
