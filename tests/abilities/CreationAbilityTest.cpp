/*
 * Checks abilities that create, copy, fetch, repair or cheapen cards. SetUp registers each one as
 * a tile around its real effect, either confirmed, targeted or fired on acquisition. The tests
 * prepare board, belt and deck, use the tile and then compare ids, pointers, durability and cost.
 * Pointer comparisons matter here, since they tell a separate copy from the same tile put in two
 * places. Where deck contents are checked after shuffling, the board is kept full so that no card
 * is dealt away.
 */
#include "content/CardPools.h"
#include "core/Stat.h"
#include "core/Timeline.h"
#include "effects/abilities/creation/Counterfeit.h"
#include "effects/abilities/creation/DualWield.h"
#include "effects/abilities/creation/Heist.h"
#include "effects/abilities/creation/HiddenBlades.h"
#include "effects/abilities/creation/Jumpstart.h"
#include "effects/abilities/creation/Meditate.h"
#include "effects/abilities/creation/Salvage.h"
#include "effects/abilities/creation/SleightOfHand.h"
#include "effects/base/TargetedEffect.h"
#include "effects/base/selectors/TargetTypeAllItems.h"
#include "effects/base/triggers/TriggerThisAcquired.h"
#include "effects/items/confirmation/RequiresConfirmation.h"
#include "effects/items/gold/CostReduction.h"
#include "model/Ability.h"
#include "model/Belt.h"
#include "model/Hero.h"
#include "model/Item.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "tests/abilities/AbilityFixture.h"
#include "text/strings/Errors.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Adds the creation abilities and helpers for looking into the deck to the common ability fixture.
class CreationAbilityTest : public AbilityFixture
{
protected:
    void SetUp() override
    {
        AbilityFixture::SetUp();
        DefineConfirmed<HiddenBlades>("HiddenBlades");
        DefineConfirmed<SleightOfHand>("SleightOfHand");
        DefineConfirmed<Heist>("Heist");
        DefineConfirmed<Meditate>("Meditate");
        Define("Jumpstart",
               []
               {
                   auto jumpstart = std::make_shared<Ability>();
                   // Jumpstart runs when taken and does not enter the belt, so it leaves the empty
                   // slots to the cards it brings.
                   jumpstart->SkipInventory = true;
                   jumpstart->Durability = std::make_unique<Stat>(0);
                   jumpstart->AddEffect(
                       std::make_shared<TriggerThisAcquired>(std::make_shared<Jumpstart>()));
                   return jumpstart;
               });
        DefineTargeted<Counterfeit>("Counterfeit", false);
        DefineTargeted<DualWield>("DualWield", false);
        DefineTargeted<Salvage>("Salvage", true);
        Define("Stab",
               []
               {
                   auto stab = std::make_shared<Ability>();
                   stab->Durability = std::make_unique<Stat>(0);
                   return stab;
               });
        Define("Blessing",
               []
               {
                   auto blessing = std::make_shared<Ability>();
                   // The price is set so that the Meditate test can show a blessing keeping it.
                   blessing->Cost = 2;
                   blessing->IsBlessing = true;
                   blessing->Durability = std::make_unique<Stat>(0);
                   return blessing;
               });
    }

    // Builds an ability without a target: the confirmation comes first in the list, then the
    // effect T.
    template <class T> void DefineConfirmed(const std::string& id)
    {
        DefineAbility(
            id,
            [] {
                return EffectList{std::make_shared<RequiresConfirmation>(), std::make_shared<T>()};
            });
    }
    // Builds an ability that needs a target. The item selector goes between TargetedEffect and T
    // when asked for; without it T has to narrow the choice itself, as DualWield does when it
    // offers nothing but cheap weapons.
    template <class T> void DefineTargeted(const std::string& id, bool withItemSelector)
    {
        DefineAbility(id,
                      [withItemSelector]
                      {
                          EffectList effects{std::make_shared<TargetedEffect>()};
                          if (withItemSelector)
                          {
                              effects.push_back(std::make_shared<TargetTypeAllItems>());
                          }
                          effects.push_back(std::make_shared<T>());
                          return effects;
                      });
    }
    // A board with no free cell, so that nothing the abilities queue deals from the deck.
    void FillBoardBut(std::initializer_list<int> cells)
    {
        for (int cell = 0; cell < 9; ++cell)
        {
            if (std::find(cells.begin(), cells.end(), cell) == cells.end())
            {
                MonsterAt("Brute", cell);
            }
        }
    }
    std::vector<std::shared_ptr<Tile>> DeckCards() { return Dungeon().DungeonDeck.Cards(); }
    // Returns the tiles themselves and not a number, so that tests can check that two copies are
    // distinct objects. Empty if the deck holds no such id.
    std::vector<std::shared_ptr<Tile>> DeckCardsOf(const std::string& id)
    {
        std::vector<std::shared_ptr<Tile>> found;
        for (const auto& card : DeckCards())
        {
            if (card->Id == id)
            {
                found.push_back(card);
            }
        }
        return found;
    }
};

// The Ogre must still be in front, so the Stabs may land anywhere but on top. Two different
// pointers show that one Stab was not inserted twice, which would make both cards share their
// state.
TEST_F(CreationAbilityTest, HiddenBladesShufflesTwoSeparateStabsInBehindTheNextCard)
{
    FillBoardBut({});
    DeckOf({"Ogre"});
    Use(*CarryNew("HiddenBlades", 0));
    const auto stabs = DeckCardsOf("Stab");
    ASSERT_EQ(stabs.size(), 2u);
    EXPECT_NE(stabs[0], stabs[1]);
    EXPECT_EQ(DeckCards().front()->Id, "Ogre");
}

TEST_F(CreationAbilityTest, CounterfeitShufflesInTwoFreeOneUseCopiesAndLeavesTheItem)
{
    FillBoardBut({4});
    auto sword = PlaceNew("Sword", 4);
    // A price of 3 makes the copies' cost of 0 a real change. Likewise the Sword's durability of 3
    // stands against the copies' 1, and the original has to keep its own value.
    sword->AsItem()->Cost = 3;
    DeckOf({"Ogre"});
    Use(*CarryNew("Counterfeit", 0), *sword);
    EXPECT_EQ(TheBoard().Tiles[4], sword);
    EXPECT_EQ(sword->AsItem()->Durability->Current(), 3);
    const auto copies = DeckCardsOf("Sword");
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_NE(copies[0], copies[1]);
    for (const auto& copy : copies)
    {
        EXPECT_NE(copy, sword);
        EXPECT_EQ(copy->AsItem()->GetAdjustedGoldCost(), 0);
        EXPECT_EQ(copy->AsItem()->Durability->Current(), 1);
    }
}

// The ace copies every other replaceable ability; a curse that cannot be replaced stays alone.
TEST_F(CreationAbilityTest, SleightOfHandCopiesTheOtherReplaceableAbilitiesOfTheBelt)
{
    FillBoardBut({});
    DeckOf({"Ogre"});
    CarryNew("Spark", 1);
    CarryNew("Spark", 2);
    CarryNew("Curse", 3);
    Use(*CarryNew("SleightOfHand", 0));
    EXPECT_EQ(DeckCardsOf("Spark").size(), 2u);
    EXPECT_THAT(DeckCardsOf("Curse"), IsEmpty());
    EXPECT_THAT(DeckCardsOf("SleightOfHand"), IsEmpty());
}

// Weapons costing up to 2 qualify: the Sword at 2 and the Bow at 1 are offered, the Sword at 3 is
// not. Shield, Potion and Rat are no weapons and stay out at any price.
TEST_F(CreationAbilityTest, DualWieldTakesACheapWeaponForFreeWithASecondCopy)
{
    auto cheap = PlaceNew("Sword", 0);
    cheap->AsItem()->Cost = 2;
    auto bow = PlaceNew("Bow", 1);
    bow->AsItem()->Cost = 1;
    auto dear = PlaceNew("Sword", 2);
    dear->AsItem()->Cost = 3;
    PlaceNew("Shield", 3);
    PlaceNew("Potion", 4);
    MonsterAt("Rat", 5);
    // With no gold at all, the take can succeed only if it is free.
    Dungeon().Gold = 0;
    auto dual = CarryNew("DualWield", 0);
    // Select stops at the choice of target, so the offer can be checked before the tap completes
    // the use.
    Select(*dual);
    EXPECT_THAT(support->offered, ElementsAre("Sword", "Bow"));
    Tap(*cheap);
    Settle();
    const auto belt = TheBelt().SafeNonNullTiles();
    ASSERT_EQ(belt.size(), 2u);
    // The first tile is the very Sword from the board, moved and not rebuilt; the second is a
    // separate copy. DualWield is used up, so the belt holds just these two.
    EXPECT_EQ(belt[0], cheap);
    EXPECT_EQ(belt[1]->Id, "Sword");
    EXPECT_NE(belt[1], cheap);
    EXPECT_EQ(TheBoard().IndexOfTile(cheap.get()), -1);
}

// The next card is rebuilt by its id: what was done to the deck's card does not come along.
TEST_F(CreationAbilityTest, HeistTakesAFreshBuildOfTheNextItemOrAbility)
{
    MonsterAt("Rat", 0);
    DeckOf({"Sword", "Ogre"});
    // Holding the deck's card keeps it alive, so the later pointer comparison cannot be fooled by
    // a new tile at a reused address.
    auto next = Dungeon().DungeonDeck.Cards().front();
    // Wearing the card down to 1 makes the rebuild visible: the Sword that arrives has its full 3
    // again.
    next->AsItem()->Durability->Set(1);
    next->AddEffect(std::make_shared<CostReduction>(5));
    Use(*CarryNew("Heist", 0));
    const auto belt = TheBelt().SafeNonNullTiles();
    ASSERT_EQ(belt.size(), 1u);
    EXPECT_EQ(belt[0]->Id, "Sword");
    EXPECT_NE(belt[0], next);
    EXPECT_EQ(belt[0]->AsItem()->Durability->Current(), 3);
    // The Sword has left the deck, so Heist takes the next card away and does not merely copy it.
    EXPECT_EQ(DeckIds(), "Ogre");
}

// Covers a monster, a curse, a blessing and an empty deck. The refusal comes on selection, before
// any confirmation.
TEST_F(CreationAbilityTest, HeistRefusesAnyNextCardThePlayerCouldNotKeep)
{
    MonsterAt("Rat", 0);
    for (const char* next : {"Ogre", "Curse", "Blessing"})
    {
        SCOPED_TRACE(next);
        // The expectation allows exactly one toast, so those of the round before have to go.
        toasts.clear();
        DeckOf({next});
        auto heist = CarryNew("Heist", 0);
        Select(*heist);
        EXPECT_THAT(toasts, ElementsAre(StringResource::Errors::HEIST_ERROR));
    }
    toasts.clear();
    DeckOf({});
    Select(*CarryNew("Heist", 0));
    EXPECT_THAT(toasts, ElementsAre(StringResource::Errors::HEIST_ERROR));
}

// The worn Sword goes from 1 back to its full 3, while the Potion that paid for it disappears from
// the board.
TEST_F(CreationAbilityTest, SalvageScrapsABoardItemForAFullRepairOfTheBelt)
{
    MonsterAt("Rat", 0);
    auto worn = CarryNew("Sword", 1);
    worn->AsItem()->Durability->Set(1);
    auto scrap = PlaceNew("Potion", 4);
    Use(*CarryNew("Salvage", 0), *scrap);
    EXPECT_EQ(worn->AsItem()->Durability->Current(), 3);
    EXPECT_EQ(TheBoard().IndexOfTile(scrap.get()), -1);
}

// All three lie on the board, within Meditate's reach. The Blessing stays at the 2 set in SetUp,
// so it is the kind of card that exempts it, not a lack of price to reduce.
TEST_F(CreationAbilityTest, MeditateCheapensTheAbilitiesButNotTheCursesOrBlessings)
{
    MonsterAt("Rat", 0);
    auto spark = PlaceNew("Spark", 1);
    auto curse = PlaceNew("Curse", 2);
    auto blessing = PlaceNew("Blessing", 3);
    Use(*CarryNew("Meditate", 0));
    EXPECT_EQ(spark->AsAbility()->GetAdjustedGoldCost(), 2);
    EXPECT_EQ(curse->AsAbility()->GetAdjustedGoldCost(), 4);
    EXPECT_EQ(blessing->AsAbility()->GetAdjustedGoldCost(), 2);
}

// The cheap abilities come from the hero's pool through the run's generator, so a seed picks
// the same ones again.
TEST_F(CreationAbilityTest, JumpstartFillsTheEmptySlotsWithCheapAbilitiesDrawnWithTheRunsSeed)
{
    // The active save and the card pools are shared beyond this fixture. The old save is
    // remembered here and put back at the end, where the pools are emptied too.
    const auto previous = Storage::Instance().ActiveSave;
    Storage::Instance().ActiveSave = SaveData::CreateNewSave();
    // Spark and Sword are in the pool as cards that must not be drawn: Spark is too dear and Sword
    // is no ability. That leaves One to Four for two slots, so the seed has a real choice.
    CardPools::LoadFromText("TileId,HeroClass,UnlockLevel,Rarity\n"
                            "Spark,warrior,0,0\nOne,warrior,0,0\nTwo,warrior,0,0\n"
                            "Three,warrior,0,0\nFour,warrior,0,0\nSword,warrior,0,0\n");
    for (const char* id : {"One", "Two", "Three", "Four"})
    {
        DefineAbility(
            id, [] { return EffectList{}; }, 1);
    }
    // Must match the class in the pool table, or the hero's pool would have none of these cards.
    TheHero().HeroClass = HeroClass::warrior;
    MonsterAt("Rat", 0);
    std::vector<std::string> firstPicks;
    for (int round = 0; round < 2; ++round)
    {
        SCOPED_TRACE(round);
        ClearBelt();
        // Both rounds start from the same seed and the same belt, so they have to draw the same
        // cards in the same order.
        Meta().Rng = engine::Random(21);
        // Two Swords take two of the four slots, which leaves exactly two to fill.
        CarryNew("Sword", 0);
        CarryNew("Sword", 1);
        Take(*PlaceNew("Jumpstart", 4));
        std::vector<std::string> picks;
        for (const auto& tile : TheBelt().SafeNonNullTiles())
        {
            if (tile->Id != "Sword")
            {
                picks.push_back(tile->Id);
                EXPECT_TRUE(tile->IsSpawned);
                EXPECT_LE(tile->AsAbility()->GetGoldCost(), 1);
            }
        }
        // Also catches a Sword drawn by mistake: the loop skips it by id, and the count would fall
        // below 2.
        ASSERT_EQ(picks.size(), 2u);
        EXPECT_NE(picks[0], picks[1]);
        // The first round sets the reference and matches itself; the second is the one that tests
        // the seed.
        if (round == 0)
        {
            firstPicks = picks;
        }
        EXPECT_EQ(picks, firstPicks);
    }
    CardPools::LoadFromText({});
    Storage::Instance().ActiveSave = previous;
}

} // namespace
} // namespace game::testing
