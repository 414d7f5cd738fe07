/*
 * Plays area abilities on a nine-cell board and checks which tiles each one reaches and how hard
 * it hits. SetUp registers the abilities under string ids, each with a factory for its effect
 * list; a test then places monsters, creates an ability in the belt by its id and plays it with
 * Use, or with Select and Tap where it looks at the offered targets in between. Cells run row by
 * row, so 4 is the centre, 1, 3, 5 and 7 are its neighbours and 0 touches it only diagonally.
 * Expected hit points start from the Brute's 12.
 */
#include "core/Stat.h"
#include "effects/abilities/area/BladeDancer.h"
#include "effects/abilities/area/Blastwave.h"
#include "effects/abilities/area/Blizzard.h"
#include "effects/abilities/area/Cleave.h"
#include "effects/abilities/area/ElementalDestruction.h"
#include "effects/abilities/area/ExplosiveRunes.h"
#include "effects/abilities/area/LeechMana.h"
#include "effects/abilities/area/LightningStorm.h"
#include "effects/abilities/area/LightningStrike.h"
#include "effects/abilities/area/Plaguebringer.h"
#include "effects/abilities/area/SurgingFlame.h"
#include "effects/base/TargetedEffect.h"
#include "effects/base/selectors/TargetTypeAllAbilities.h"
#include "effects/base/selectors/TargetTypeAllMonsters.h"
#include "effects/items/confirmation/RequiresConfirmation.h"
#include "effects/items/damage/DirectDamage.h"
#include "effects/items/gold/CostReduction.h"
#include "model/Ability.h"
#include "model/Buff.h"
#include "model/Item.h"
#include "model/buffs/Burn.h"
#include "model/buffs/Frozen.h"
#include "model/buffs/Poison.h"
#include "tests/abilities/AbilityFixture.h"
#include "text/strings/Errors.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class AreaAbilityTest : public AbilityFixture
{
protected:
    void SetUp() override
    {
        AbilityFixture::SetUp();
        DefineTargeted<LightningStrike>("LightningStrike");
        DefineTargeted<LeechMana>("LeechMana");
        // Goes without TargetTypeAllMonsters, because not every monster may be chosen: its test
        // expects a poisoned Ogre to be offered, but neither the healthy Brutes nor a poisoned
        // Boss.
        DefineAbility("Plaguebringer",
                      [] {
                          return EffectList{std::make_shared<TargetedEffect>(),
                                            std::make_shared<Plaguebringer>()};
                      });
        // Aims at ability tiles instead of monsters; the monsters are hurt only as neighbours of
        // the chosen tile.
        DefineAbility("ExplosiveRunes",
                      []
                      {
                          return EffectList{std::make_shared<TargetedEffect>(),
                                            std::make_shared<TargetTypeAllAbilities>(),
                                            std::make_shared<ExplosiveRunes>()};
                      });
        // Written out because SurgingFlame is given arguments here, while DefineTargeted can only
        // default-construct its effect.
        DefineAbility("SurgingFlame",
                      []
                      {
                          return EffectList{std::make_shared<TargetedEffect>(),
                                            std::make_shared<TargetTypeAllMonsters>(),
                                            std::make_shared<SurgingFlame>(3, 1)};
                      });
        DefineConfirmed<LightningStorm>("LightningStorm");
        DefineConfirmed<Cleave>("Cleave");
        DefineConfirmed<BladeDancer>("BladeDancer");
        DefineConfirmed<Blastwave>("Blastwave");
        DefineConfirmed<Blizzard>("Blizzard");
        DefineConfirmed<ElementalDestruction>("ElementalDestruction");
        // A blow of 1 at a single monster, there to be counted by BladeDancer.
        DefineAbility(
            "Stab",
            []
            {
                return EffectList{std::make_shared<TargetedEffect>(),
                                  std::make_shared<TargetTypeAllMonsters>(),
                                  std::make_shared<DirectDamage>(1, true)};
            },
            0);
    }

    // For effects played on a chosen monster. T must be default-constructible, and each run of the
    // factory builds new effect objects, so two lists do not share the state of an effect.
    template <class T> void DefineTargeted(const std::string& id)
    {
        DefineAbility(id,
                      []
                      {
                          return EffectList{std::make_shared<TargetedEffect>(),
                                            std::make_shared<TargetTypeAllMonsters>(),
                                            std::make_shared<T>()};
                      });
    }
    // For effects that need no target: RequiresConfirmation stands where TargetedEffect would, and
    // the tests call Use with the ability alone. T comes last in the list, so back() finds it.
    template <class T> void DefineConfirmed(const std::string& id)
    {
        DefineAbility(
            id,
            [] {
                return EffectList{std::make_shared<RequiresConfirmation>(), std::make_shared<T>()};
            });
    }
    // Keeps the order of the argument, so that ElementsAre can name the expected values in the
    // same order.
    std::vector<int> HpOf(const std::vector<std::shared_ptr<Monster>>& monsters) const
    {
        std::vector<int> hp;
        for (const auto& monster : monsters)
        {
            hp.push_back(Hp(*monster));
        }
        return hp;
    }
};

// The share is twelve divided by the number struck, the target counted; what is left over is
// lost.
TEST_F(AreaAbilityTest, LightningStrikeSplitsItsDamageEvenlyBetweenTheTargetAndItsNeighbours)
{
    struct Case
    {
        // Without the target, so the number struck is one more than the size of this list.
        std::vector<int> neighbourCells;
        int share;
    };
    // One struck gives 12 / 1 = 12, three give 12 / 3 = 4, and five give 12 / 5 = 2 with 2 points
    // lost.
    for (const Case& c : {Case{{}, 12}, Case{{3, 5}, 4}, Case{{1, 3, 5, 7}, 2}})
    {
        SCOPED_TRACE(c.share);
        // Empties the nine cells, so that the number struck depends on this case alone.
        TheBoard().Tiles.assign(9, nullptr);
        // The target goes in first, because struck.front() is the monster the ability is used on.
        std::vector<std::shared_ptr<Monster>> struck{MonsterAt("Brute", 4)};
        for (const int cell : c.neighbourCells)
        {
            struck.push_back(MonsterAt("Brute", cell));
        }
        // A monster diagonal to the target is no neighbour.
        auto apart = MonsterAt("Brute", 0);
        Use(*CarryNew("LightningStrike", 0), *struck.front());
        for (const auto& monster : struck)
        {
            EXPECT_EQ(Hp(*monster), 12 - c.share);
        }
        EXPECT_EQ(Hp(*apart), 12);
    }
}

TEST_F(AreaAbilityTest, LeechManaCheapensTheNeighbouringAbilitiesOnly)
{
    auto brute = MonsterAt("Brute", 4);
    auto spark = PlaceNew("Spark", 3);
    auto sword = PlaceNew("Sword", 5);
    // The sword is a neighbour too, and is given a price so that a discount would show: 2 off
    // would read 1, not 3.
    sword->AsItem()->Cost = 3;
    auto farSpark = PlaceNew("Spark", 0);
    Use(*CarryNew("LeechMana", 0), *brute);
    // The price of 3, still seen on the far Spark, less 2. Cell 3 touches the target on cell 4,
    // cell 0 does not.
    EXPECT_EQ(spark->AsAbility()->GetAdjustedGoldCost(), 1);
    EXPECT_EQ(farSpark->AsAbility()->GetAdjustedGoldCost(), 3);
    EXPECT_EQ(sword->AsItem()->GetAdjustedGoldCost(), 3);
    EXPECT_EQ(Hp(*brute), 12 - 2);
}

TEST_F(AreaAbilityTest, PlaguebringerKillsAPoisonedMonsterAndPoisonsAndHurtsItsNeighbours)
{
    auto boss = MonsterAt("Boss", 0);
    // Poison alone does not make a boss a target, so the selection below is refused although a
    // poisoned monster is on the board.
    boss->ApplyBuff(std::make_shared<Poison>(0));
    auto plague = CarryNew("Plaguebringer", 0);
    Select(*plague);
    EXPECT_THAT(toasts, ElementsAre(StringResource::Errors::NO_VALID_TARGETS));

    auto sick = MonsterAt("Ogre", 4);
    sick->ApplyBuff(std::make_shared<Poison>(0));
    auto left = MonsterAt("Brute", 3);
    auto below = MonsterAt("Brute", 7);
    auto far = MonsterAt("Brute", 8);
    // The same tile can be selected again, as the refusal did not use it up. Select and Tap are
    // separate here so that the offered targets can be checked before one is chosen.
    Select(*plague);
    EXPECT_THAT(support->offered, ElementsAre("Ogre"));
    Tap(*sick);
    Settle();
    EXPECT_EQ(Hp(*sick), 0);
    for (const auto& neighbour : {left, below})
    {
        EXPECT_TRUE(neighbour->IsPoisoned());
    }
    EXPECT_FALSE(far->IsPoisoned());
    EXPECT_EQ(Hp(*far), 12);
}

// The runes deal what the player would pay for the ability now, plus two.
TEST_F(AreaAbilityTest, ExplosiveRunesDealTheDestroyedAbilitysCurrentPricePlusTwo)
{
    struct Case
    {
        const char* name;
        int discount;
        int damage;
    };
    // The Spark costs 3, so the damage is 3 + 2 = 5 at full price and (3 - 2) + 2 = 3 with the
    // discount.
    for (const Case& c : {Case{"full price", 0, 5}, Case{"discounted", 2, 3}})
    {
        SCOPED_TRACE(c.name);
        TheBoard().Tiles.assign(9, nullptr);
        auto spark = PlaceNew("Spark", 4);
        if (c.discount > 0)
        {
            spark->AddEffect(std::make_shared<CostReduction>(c.discount));
        }
        auto left = MonsterAt("Brute", 3);
        auto above = MonsterAt("Brute", 1);
        // Stands next to both struck monsters but diagonal to the Spark, so it shows that distance
        // is taken from the destroyed tile.
        auto corner = MonsterAt("Brute", 0);
        Use(*CarryNew("ExplosiveRunes", 0), *spark);
        EXPECT_EQ(Hp(*left), 12 - c.damage);
        EXPECT_EQ(Hp(*above), 12 - c.damage);
        EXPECT_EQ(Hp(*corner), 12);
        // An index of -1 means that the tile is no longer on the board: the ability is used up as
        // the target.
        EXPECT_EQ(TheBoard().IndexOfTile(spark.get()), -1);
    }
}

TEST_F(AreaAbilityTest, SurgingFlameBurnsTheOthersOfTheRowButNotTheTargetOrOtherRows)
{
    auto target = MonsterAt("Brute", 3);
    // Cell 5 does not touch the target on cell 3, so the flame must reach along the row; cell 0
    // does touch it and must stay unburned.
    auto sameRow = MonsterAt("Brute", 5);
    auto otherRow = MonsterAt("Brute", 0);
    Use(*CarryNew("SurgingFlame", 0), *target);
    EXPECT_FALSE(target->IsBurned());
    // Has to stop the test on failure, because the next line dereferences the Burn buff it looks
    // up.
    ASSERT_TRUE(sameRow->IsBurned());
    EXPECT_EQ(sameRow->Buffs().Find("Burn")->Level(), 1);
    EXPECT_FALSE(otherRow->IsBurned());
}

TEST_F(AreaAbilityTest, BoardWideAbilitiesRefuseAnEmptyBoard)
{
    for (const char* id : {"LightningStorm", "Blizzard", "Blastwave"})
    {
        SCOPED_TRACE(id);
        // ElementsAre asks for exactly one message, so the one from the previous ability has to
        // go.
        toasts.clear();
        auto ability = CarryNew(id, 0);
        Select(*ability);
        EXPECT_THAT(toasts, ElementsAre(StringResource::Errors::NO_VALID_TARGETS_ABILITY));
    }
    toasts.clear();
    // Kept out of the loop because it refuses with a different message.
    Select(*CarryNew("ElementalDestruction", 1));
    EXPECT_THAT(toasts, ElementsAre(StringResource::Errors::NO_VALID_TARGETS));
}

TEST_F(AreaAbilityTest, LightningStormAndCleaveHitTheirWholeReach)
{
    auto top = MonsterAt("Brute", 0);
    auto bottom = MonsterAt("Brute", 7);
    // The storm still takes the full 4 from this monster, so its damage passes the armour by.
    bottom->Armor = 2;
    Use(*CarryNew("LightningStorm", 0));
    EXPECT_THAT(HpOf({top, bottom}), ElementsAre(12 - 4, 12 - 4));

    // The cleave is no piercing blow: the armour takes its share.
    Use(*CarryNew("Cleave", 0));
    // Both start from the 8 the storm left. The monster on cell 0 is out of the cleave's reach and
    // keeps its 8.
    EXPECT_THAT(HpOf({top, bottom}), ElementsAre(8, 8 - 3));
}

TEST_F(AreaAbilityTest, BladeDancerHitsForTheStabsUsedSinceItArrived)
{
    auto brute = MonsterAt("Brute", 4);
    auto other = MonsterAt("Brute", 0);
    auto dancer = CarryNew("BladeDancer", 1);
    // This dancer has seen no Stab since it arrived and deals nothing. Its use must not count for
    // the other dancer, which then shows 2 after two Stabs, not 3.
    Use(*CarryNew("BladeDancer", 0));
    EXPECT_THAT(HpOf({brute, other}), ElementsAre(12, 12));

    Use(*CarryNew("Stab", 0), *brute);
    Use(*CarryNew("Stab", 0), *brute);
    EXPECT_EQ(dancer->EffectsReadOnly().back()->PrimaryAttributeString(), "2");
    Use(*dancer);
    // The brute loses 2 to the two Stabs and 2 to the dance, the other monster only the 2 of the
    // dance.
    EXPECT_THAT(HpOf({brute, other}), ElementsAre(12 - 2 - 2, 12 - 2));
}

// The blast kills the rat; the survivor goes back into the deck burning and the deck refills
// both cells.
TEST_F(AreaAbilityTest, BlastwaveSendsTheBurningSurvivorsOfTheBottomRowBackIntoTheDeck)
{
    DeckOf({"Ogre", "Ogre"});
    auto rat = MonsterAt("Rat", 6);
    auto brute = MonsterAt("Brute", 7);
    auto above = MonsterAt("Brute", 4);
    Use(*CarryNew("Blastwave", 0));
    EXPECT_EQ(Hp(*rat), 0);
    EXPECT_EQ(Hp(*brute), 12 - 5);
    EXPECT_TRUE(brute->IsBurned());
    EXPECT_EQ(Hp(*above), 12);
    EXPECT_EQ(TheBoard().IndexOfTile(rat.get()), -1);
    EXPECT_EQ(TheBoard().IndexOfTile(brute.get()), -1);
    const auto& deck = Dungeon().DungeonDeck.CardsReadOnly();
    // Compares pointers, so the deck must hold this very Brute, with its lost hit points and its
    // burn, and hold it once.
    EXPECT_EQ(std::count(deck.begin(), deck.end(), std::static_pointer_cast<Tile>(brute)), 1);
    EXPECT_EQ(std::count(deck.begin(), deck.end(), std::static_pointer_cast<Tile>(rat)), 0);
}

TEST_F(AreaAbilityTest, BlizzardHurtsOnlyTheMonstersFrozenBeforeAndFreezesAll)
{
    auto frozen = MonsterAt("Brute", 0);
    frozen->ApplyBuff(std::make_shared<Frozen>());
    auto warm = MonsterAt("Brute", 4);
    Use(*CarryNew("Blizzard", 0));
    // The damage goes by who was frozen before the blizzard; were the freezing done first, the
    // warm Brute would lose 4 as well.
    EXPECT_THAT(HpOf({frozen, warm}), ElementsAre(12 - 4, 12));
    EXPECT_TRUE(warm->IsFrozen());
    EXPECT_TRUE(frozen->IsFrozen());
}

TEST_F(AreaAbilityTest, ElementalDestructionBurnsAndFreezesEveryMonster)
{
    auto one = MonsterAt("Brute", 0);
    auto two = MonsterAt("Brute", 8);
    Use(*CarryNew("ElementalDestruction", 0));
    for (const auto& monster : {one, two})
    {
        EXPECT_TRUE(monster->IsFrozen());
        // The burn must hold beside the freeze, neither replacing the other. The assertion guards
        // the lookup on the next line.
        ASSERT_TRUE(monster->IsBurned());
        EXPECT_EQ(monster->Buffs().Find("Burn")->Level(), 2);
    }
}

} // namespace
} // namespace game::testing
