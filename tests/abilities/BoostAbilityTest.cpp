/*
 * Checks abilities that strengthen the hero's attack: how much they add, when they may be selected
 * and when their effect ends. SetUp registers them with their effect lists, and a test carries one
 * in the belt, enters a battle where it needs one, selects a weapon before a boost that requires
 * it and exchanges blows through Fight. Bonus reads the first effect of a tile and some checks
 * read the last, so the order within the lists matters. Refused selections are recognised by the
 * message they leave in toasts.
 */
#include "core/Stat.h"
#include "core/Timeline.h"
#include "effects/abilities/boosts/Frenzy.h"
#include "effects/abilities/boosts/Intimidate.h"
#include "effects/abilities/boosts/MightySwing.h"
#include "effects/abilities/boosts/NewMightySwing.h"
#include "effects/abilities/boosts/Retaliate.h"
#include "effects/abilities/boosts/Sharpen.h"
#include "effects/abilities/boosts/Shatter.h"
#include "effects/items/attack/AddAttack.h"
#include "effects/items/confirmation/RequiresConfirmation.h"
#include "effects/items/usage/RequiresWeapon.h"
#include "model/BattleState.h"
#include "model/Belt.h"
#include "model/Buff.h"
#include "model/Hero.h"
#include "model/Item.h"
#include "model/buffs/Frozen.h"
#include "rules/Numbers.h"
#include "tasks/DealDamageTask.h"
#include "tasks/FleeBattleTask.h"
#include "tests/abilities/AbilityFixture.h"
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
using ::testing::IsEmpty;

class BoostAbilityTest : public AbilityFixture
{
protected:
    void SetUp() override
    {
        AbilityFixture::SetUp();
        // Takes no amount, unlike the two definitions below: the 3 expected of it in the first
        // test is the bonus of the HeavySword.
        DefineAbility(
            "MightySwing",
            [] {
                return EffectList{std::make_shared<NewMightySwing>(),
                                  std::make_shared<RequiresWeapon>()};
            },
            2, Numbers::INFINITE);
        // Leaves out the last two arguments that MightySwing passes; with the defaults the ability
        // is gone after one use, which the test of the exhausting boost relies on.
        DefineAbility("Slash",
                      [] {
                          return EffectList{std::make_shared<MightySwing>(3),
                                            std::make_shared<RequiresWeapon>()};
                      });
        // MightySwing stands first because Bonus reads the front of the list, and Shatter last
        // because its test asks back() about the stun.
        DefineAbility(
            "Shatter",
            []
            {
                return EffectList{std::make_shared<MightySwing>(4),
                                  std::make_shared<RequiresWeapon>(), std::make_shared<Shatter>()};
            },
            2, Numbers::INFINITE);
        DefineAbility(
            "Retaliate", [] { return EffectList{std::make_shared<Retaliate>()}; }, 3,
            Numbers::INFINITE);
        DefineAbility(
            "Intimidate", [] { return EffectList{std::make_shared<Intimidate>()}; }, 4,
            Numbers::INFINITE);
        DefineAbility("Frenzy",
                      [] {
                          return EffectList{std::make_shared<RequiresConfirmation>(),
                                            std::make_shared<Frenzy>()};
                      });
        DefineAbility("Sharpen",
                      [] {
                          return EffectList{std::make_shared<RequiresConfirmation>(),
                                            std::make_shared<Sharpen>()};
                      });
        // A weapon with a known bonus of 3, so that the sums in the tests can be worked out from
        // this file.
        Define("HeavySword",
               []
               {
                   auto sword = std::make_shared<Item>();
                   sword->ItemType = ItemType::Attack;
                   sword->Durability = std::make_unique<Stat>(3);
                   sword->AddEffect(std::make_shared<AddAttack>(3));
                   return sword;
               });
        DeckOf({"Brute"});
    }

    // The tile needs at least one effect, and the one that carries the bonus must be the first in
    // its list.
    int Bonus(const Tile& tile) const { return tile.EffectsReadOnly().front()->DamageAmount(); }
    // Queues the flight and lets the timeline run it, so that the battle is over when the caller
    // looks at what remains.
    void Flee()
    {
        Timeline::Instance().QueueAction(std::make_shared<FleeBattleTask>(false));
        Settle();
    }
};

// Only a selected melee weapon counts, and the swing then counts the weapon's own bonus again.
TEST_F(BoostAbilityTest, WeaponBonusesCountOnlyWhileAMeleeWeaponIsSelected)
{
    struct Case
    {
        const char* id;
        int withWeapon;
    };
    for (const Case& c : {Case{"MightySwing", 3}, Case{"Slash", 3}, Case{"Shatter", 4}})
    {
        SCOPED_TRACE(c.id);
        ClearBelt();
        auto sword = CarryNew("HeavySword", 0);
        auto bonus = CarryNew(c.id, 1);
        EXPECT_EQ(Bonus(*bonus), 0);

        toasts.clear();
        // Selecting the boost before the weapon is refused, so the order of the selections matters
        // in the tests that fight.
        Select(*bonus);
        EXPECT_THAT(toasts, ElementsAre(StringResource::Errors::ABILITY_REQUIRES_WEAPON));
        Select(*sword);
        // The boost itself is not selected here; the weapon alone decides whether its bonus
        // counts.
        EXPECT_EQ(Bonus(*bonus), c.withWeapon);
        // Selecting a selected tile a second time lets go of it.
        Select(*sword);
        EXPECT_EQ(Bonus(*bonus), 0);
    }
}

// A one-use boost is spent by the blow it strengthens, whether or not that blow kills, while
// the dungeon goes on.
TEST_F(BoostAbilityTest, AnExhaustingBoostIsSpentByItsBlowAlsoWhenTheBlowKills)
{
    for (const bool kills : {true, false})
    {
        SCOPED_TRACE(kills ? "the blow kills" : "the monster survives");
        ClearBelt();
        std::fill(TheBoard().Tiles.begin(), TheBoard().Tiles.end(), nullptr);
        auto target = MonsterAt(kills ? "Rat" : "Brute", 4);
        // A second monster that is still on the board after the Rat has died.
        MonsterAt("Brute", 0);
        auto sword = CarryNew("HeavySword", 0);
        auto slash = CarryNew("Slash", 1);
        EnterBattle(*target);
        Select(*sword);
        Select(*slash);
        ASSERT_EQ(Bonus(*slash), 3);
        SteppedRunFixture::Fight(*target);
        Settle();
        // The surviving Brute takes 1 + 3 from the sword + 3 from Slash = 7 and is left with 5.
        EXPECT_EQ(Hp(*target), kills ? 0 : 12 - (1 + 3 + 3));
        EXPECT_FALSE(Holds(*slash)) << "Slash exhausts after one use";
    }
}

TEST_F(BoostAbilityTest, ShatterIsForAFrozenMonsterAndStunsItWithEveryBlow)
{
    auto brute = MonsterAt("Brute", 4);
    auto sword = CarryNew("Sword", 0);
    auto shatter = CarryNew("Shatter", 1);
    EnterBattle(*brute);
    Select(*sword);
    Select(*shatter);
    // The weapon is already selected, so the refusal is about the monster alone. Once the brute is
    // frozen, the same tile is accepted.
    EXPECT_THAT(toasts, ElementsAre(StringResource::Errors::ENEMY_MUST_BE_FROZEN));

    brute->ApplyBuff(std::make_shared<Frozen>());
    Select(*shatter);
    ASSERT_TRUE(TheBelt().IsTileSelected(shatter.get()));
    EXPECT_TRUE(shatter->EffectsReadOnly().back()->WillApplyStunOnAttack(&RunProvider()));
    // The stun the blow leaves keeps the brute from striking back.
    SteppedRunFixture::Fight(*brute);
    // Shatter adds its 4, so the blow is 5 and leaves the brute 7.
    EXPECT_EQ(Hp(*brute), 12 - (1 + 4));
    EXPECT_EQ(TheHero().CurrentHp(), 20);
}

TEST_F(BoostAbilityTest, RetaliateGathersTwoPerExchangeAndStartsAgainInTheNextBattle)
{
    auto brute = MonsterAt("Brute", 4);
    auto retaliate = CarryNew("Retaliate", 0);
    const auto& own = retaliate->EffectsReadOnly().back();
    EnterBattle(*brute);
    Select(*retaliate);
    // With nothing gathered yet there is no bonus to give, so the selection is refused.
    EXPECT_THAT(toasts, ElementsAre(StringResource::Errors::TILE_NO_EFFECT));
    SteppedRunFixture::Fight(*brute);
    // Retaliate is not selected in these fights and gathers all the same: one exchange gives 2,
    // two give 4.
    EXPECT_EQ(own->PrimaryAttributeString(), "+2");
    SteppedRunFixture::Fight(*brute);
    EXPECT_EQ(own->PrimaryAttributeString(), "+4");
    Flee();
    EXPECT_EQ(own->PrimaryAttributeString(), "+0");
}

TEST_F(BoostAbilityTest, IntimidateLetsGoOnceTheHeroNoLongerHasMoreHealthThanTheMonster)
{
    // The hero's 10 is more than the Ogre has, and the 8 left after the blow of 2 below is not;
    // both halves of the test hang on that.
    TheHero().Hp = std::make_unique<Stat>(10);
    auto ogre = MonsterAt("Ogre", 4);
    auto intimidate = CarryNew("Intimidate", 0);
    EnterBattle(*ogre);
    Select(*intimidate);
    ASSERT_TRUE(TheBelt().IsTileSelected(intimidate.get()));
    EXPECT_EQ(Bonus(*intimidate), 2);

    DealDamageTask::Execute(&TheHero(), nullptr, 2, true, DamageType::Physical, true);
    // Nobody deselects the tile here: the loss of health alone makes it let go, and the bonus
    // falls to 0 with it.
    EXPECT_FALSE(TheBelt().IsTileSelected(intimidate.get()));
    EXPECT_EQ(Bonus(*intimidate), 0);
    Select(*intimidate);
    EXPECT_THAT(toasts, ElementsAre(StringResource::Errors::INTIMIDATE));
}

TEST_F(BoostAbilityTest, FrenzyStacksForTheBattleAndLeavesWithIt)
{
    auto brute = MonsterAt("Brute", 4);
    auto frenzy = CarryNew("Frenzy", 0);
    Select(*frenzy);
    EXPECT_THAT(toasts, ElementsAre(StringResource::Errors::TILE_IN_BATTLE_ONLY));

    EnterBattle(*brute);
    // The same tile that was refused outside the battle, so the refusal did not spend it.
    Use(*frenzy);
    Use(*CarryNew("Frenzy", 1));
    const auto buff = TheHero().Buffs().Find("FrenzyBuff");
    ASSERT_NE(buff, nullptr);
    // The two uses add up in a single buff, 2 + 2 = 4.
    EXPECT_EQ(buff->FlatDamageDealt(), 4);
    Flee();
    EXPECT_FALSE(TheHero().HasBuff("FrenzyBuff"));
}

TEST_F(BoostAbilityTest, SharpenRaisesTheMeleeWeaponsOnTheBoardAndNeedsOne)
{
    auto bow = PlaceNew("Bow", 0);
    auto sharpen = CarryNew("Sharpen", 0);
    // A bow is the only weapon on the board and does not count as melee, so there is nothing to
    // sharpen.
    Select(*sharpen);
    EXPECT_THAT(toasts, ElementsAre(StringResource::Errors::NO_VALID_TARGETS_ABILITY));

    auto sword = PlaceNew("Sword", 1);
    Use(*sharpen);
    EXPECT_EQ(sword->AsItem()->DamageAmount(), 2);
    // The bow was on the board during the sharpening too and must come out of it unchanged.
    EXPECT_EQ(bow->AsItem()->DamageAmount(), 0);
}

} // namespace
} // namespace game::testing
