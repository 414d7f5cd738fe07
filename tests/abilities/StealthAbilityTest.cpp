/*
 * Plays the abilities that give, need or spend stealth, together with a few that pay or cost gold,
 * on a small board. SetUp registers each ability under an id as a list of effects. A test then
 * puts monsters in board cells, carries a tile into a belt slot or takes it from the board, and
 * selects or uses it. Refusals are read from toasts and offered targets from support->offered,
 * while results come from the hero, the board and the dungeon's gold. Tests that check gold set it
 * just before the step they measure, so that earlier kills do not blur the sum.
 */
#include "core/Stat.h"
#include "effects/abilities/recharging/Disintegrate.h"
#include "effects/abilities/recharging/RageAbility.h"
#include "effects/abilities/stealth/Bounty.h"
#include "effects/abilities/stealth/Bribe.h"
#include "effects/abilities/stealth/Charge.h"
#include "effects/abilities/stealth/DesperatePrayer.h"
#include "effects/abilities/stealth/Hide.h"
#include "effects/abilities/stealth/NinjaTraining.h"
#include "effects/abilities/stealth/Pickpocket.h"
#include "effects/abilities/stealth/Vanish.h"
#include "effects/base/TargetedEffect.h"
#include "effects/base/selectors/TargetTypeAllMonsters.h"
#include "effects/base/selectors/TargetTypeNonBossMonsters.h"
#include "effects/base/selectors/targeted/TargetTypeBottomRowMonsters.h"
#include "effects/base/triggers/TriggerThisAcquired.h"
#include "effects/items/confirmation/RequiresConfirmation.h"
#include "effects/items/recharge/DefeatEnemiesToRecharge.h"
#include "effects/items/status/ApplyStealthToHero.h"
#include "model/Ability.h"
#include "model/Belt.h"
#include "model/DungeonState.h"
#include "model/Hero.h"
#include "rules/HeroUtil.h"
#include "rules/Numbers.h"
#include "rules/StealthUtil.h"
#include "tasks/DealDamageTask.h"
#include "tests/abilities/AbilityFixture.h"
#include "text/StringResource.h"
#include "text/strings/Errors.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace game::testing
{
namespace
{

using ::testing::ElementsAre;

class StealthAbilityTest : public AbilityFixture
{
protected:
    void SetUp() override
    {
        AbilityFixture::SetUp();
        DefineConfirmed<Hide>("Hide");
        DefineConfirmed<Vanish>("Vanish");
        DefineConfirmed<DesperatePrayer>("DesperatePrayer");
        DefineAbility(
            "NinjaTraining",
            []
            {
                // Two effects act at different moments: the trigger gives stealth when the tile is
                // acquired, and NinjaTraining does its work on use, which has to wait until five
                // defeats have recharged the tile.
                return EffectList{
                    std::make_shared<RequiresConfirmation>(), std::make_shared<NinjaTraining>(),
                    std::make_shared<TriggerThisAcquired>(std::make_shared<ApplyStealthToHero>()),
                    std::make_shared<DefeatEnemiesToRecharge>(5)};
            },
            0);
        DefineAbility("Pickpocket",
                      []
                      {
                          return EffectList{std::make_shared<TargetedEffect>(),
                                            std::make_shared<TargetTypeAllMonsters>(),
                                            std::make_shared<Pickpocket>()};
                      });
        DefineAbility("Bribe",
                      []
                      {
                          return EffectList{std::make_shared<TargetedEffect>(),
                                            std::make_shared<Bribe>(),
                                            std::make_shared<TargetTypeNonBossMonsters>()};
                      });
        DefineAbility("Charge",
                      []
                      {
                          // This selector is a type nested in TargetedEffect, unlike the
                          // free-standing ones used by Pickpocket and Bribe.
                          return EffectList{
                              std::make_shared<TargetedEffect>(),
                              std::make_shared<TargetedEffect::TargetTypeBottomRowMonsters>(),
                              std::make_shared<Charge>()};
                      });
        // Built by hand through Define, because the tile needs SkipInventory and its own
        // durability besides the effect.
        Define("Bounty",
               []
               {
                   auto bounty = std::make_shared<Ability>();
                   bounty->SkipInventory = true;
                   bounty->Durability = std::make_unique<Stat>(0);
                   bounty->AddEffect(std::make_shared<game::Bounty>());
                   return bounty;
               });
        // Disintegrate, Rage and Hunter serve only the Vanish test, which needs tiles that can be
        // spent and then recharged.
        DefineAbility(
            "Disintegrate", [] { return EffectList{std::make_shared<Disintegrate>()}; }, 4,
            Numbers::INFINITE);
        DefineAbility(
            "Rage", [] { return EffectList{std::make_shared<RageAbility>()}; }, 4,
            Numbers::INFINITE);
        DefineAbility(
            "Hunter", [] { return EffectList{std::make_shared<DefeatEnemiesToRecharge>(2)}; }, 1,
            Numbers::INFINITE);
        DeckOf({"Brute"});
    }

    // Puts the confirmation ahead of the effect. T is made without arguments, so it must be
    // default-constructible.
    template <class T> void DefineConfirmed(const std::string& id)
    {
        DefineAbility(
            id,
            [] {
                return EffectList{std::make_shared<RequiresConfirmation>(), std::make_shared<T>()};
            });
    }
    // The 99 damage is meant to exceed the health of whatever is passed in. Settle comes before
    // the return so that callers read gold, counts and cells after the death has run its course.
    void Kill(Monster& monster)
    {
        DealDamageTask::Execute(&monster, nullptr, 99, true, DamageType::Physical, true);
        Settle();
    }
    bool HasStealth() { return HeroUtil::HasStealth(&TheHero()); }
};

TEST_F(StealthAbilityTest, HideGivesStealthAndIsRefusedWhileTheHeroHasIt)
{
    MonsterAt("Rat", 0);
    Use(*CarryNew("Hide", 0));
    EXPECT_TRUE(HasStealth());
    // Selecting is enough here: the refusal comes before there is anything to confirm.
    Select(*CarryNew("Hide", 1));
    // An exact list of one also shows that the first Hide raised no toast.
    EXPECT_THAT(toasts, ElementsAre(StringResource::Errors::STEALTH_ERROR));
}

TEST_F(StealthAbilityTest, VanishRechargesEverySpentAbilityOfTheBelt)
{
    MonsterAt("Rat", 0);
    auto disintegrate = CarryNew("Disintegrate", 1);
    auto rage = CarryNew("Rage", 2);
    auto hunter = CarryNew("Hunter", 3);
    // Each spent the way its own use spends it.
    disintegrate->EffectsReadOnly().front()->AsRequiresTarget()->Apply(nullptr);
    rage->EffectsReadOnly().front()->OnExhausted();
    hunter->EffectsReadOnly().front()->Apply();
    // These guard the final loop: a tile that was never spent would have a count of 0 anyway and
    // pass without Vanish doing anything.
    ASSERT_NE(disintegrate->RechargeCount(), 0);
    ASSERT_NE(rage->RechargeCount(), 0);
    ASSERT_NE(hunter->RechargeCount(), 0);
    Use(*CarryNew("Vanish", 0));
    EXPECT_TRUE(HasStealth());
    for (const auto& tile : {disintegrate, rage, hunter})
    {
        EXPECT_EQ(tile->RechargeCount(), 0) << tile->Id;
    }
}

TEST_F(StealthAbilityTest, AssassinSchoolArrivesSpentAndRaisesTheBaseAttackAfterFiveDefeats)
{
    auto school = PlaceNew("NinjaTraining", 8);
    MonsterAt("Rat", 0);
    // Taking the tile from the board is what acquires it, so stealth is there before the ability
    // has been used.
    Take(*school);
    EXPECT_TRUE(HasStealth());
    // Still spent at this point, so the selection must be refused with one toast and leave nothing
    // selected in the belt.
    Select(*school);
    EXPECT_EQ(toasts.size(), 1u);
    EXPECT_FALSE(TheBelt().IsTileSelected(school.get()));
    // Matches the 5 given to DefeatEnemiesToRecharge in SetUp. Each pass puts a new Rat in cell 4
    // and kills it.
    for (int defeat = 0; defeat < 5; ++defeat)
    {
        Kill(*MonsterAt("Rat", 4));
    }
    Use(*school);
    // The 2 rests on the attack the fixture gives the hero, because this test does not set one.
    EXPECT_EQ(TheHero().Attack->Current(), 2);
}

TEST_F(StealthAbilityTest, PickpocketSpendsTheStealthForGoldAndSendsTheMonsterBack)
{
    auto ogre = MonsterAt("Ogre", 4);
    MonsterAt("Rat", 0);
    auto pickpocket = CarryNew("Pickpocket", 0);
    // The same tile is refused here and used below, so a refusal must not use it up.
    Select(*pickpocket);
    EXPECT_THAT(toasts, ElementsAre(StringResource::Errors::NEED_STEALTH_TO_USE));

    StealthUtil::ApplyStealthToHero();
    // Starting from 1 rather than 0 shows that the theft adds to the purse: 1 + 2 = 3.
    Dungeon().Gold = 1;
    Use(*pickpocket, *ogre);
    EXPECT_EQ(Dungeon().Gold, 3);
    EXPECT_FALSE(HasStealth());
    // An index of -1 means that the tile is no longer in any cell.
    EXPECT_EQ(TheBoard().IndexOfTile(ogre.get()), -1);
}

// Only a death in one of the four cells around the bounty counts.
TEST_F(StealthAbilityTest, BountyGathersAGoldPerNeighbourDeathAndPaysItWhenTaken)
{
    // Cells run row by row, three to a row, so the bounty in 7 touches 6, 8 and 4. The Rat in 1
    // shares its column but is two rows up, and its death must not count.
    auto bounty = PlaceNew("Bounty", 7);
    auto left = MonsterAt("Rat", 6);
    auto right = MonsterAt("Rat", 8);
    PlaceNew("Potion", 4);
    auto far = MonsterAt("Rat", 1);
    MonsterAt("Ogre", 0);
    Kill(*left);
    Kill(*right);
    Kill(*far);
    EXPECT_EQ(bounty->EffectsReadOnly().front()->PrimaryAttributeString(), "+2");
    // Clears what the three kills may have paid, so that the 2 below comes from the bounty alone.
    Dungeon().Gold = 0;
    Take(*bounty);
    EXPECT_EQ(Dungeon().Gold, 2);
}

TEST_F(StealthAbilityTest, DesperatePrayerPaysOnePlusOnePerTwoMonsters)
{
    struct Case
    {
        int monsters;
        int gold;
    };
    // The gold is 1 + monsters / 2 in whole numbers: none gives 1, and five give 1 + 2 = 3, the
    // odd monster adding nothing.
    for (const Case& c : {Case{0, 1}, Case{5, 3}})
    {
        SCOPED_TRACE(c.monsters);
        // Empties all nine cells, since monsters left over from elsewhere would change the count.
        TheBoard().Tiles.assign(9, nullptr);
        for (int i = 0; i < c.monsters; ++i)
        {
            MonsterAt("Brute", i);
        }
        Dungeon().Gold = 0;
        Use(*CarryNew("DesperatePrayer", 0));
        EXPECT_EQ(Dungeon().Gold, c.gold);
    }
}

TEST_F(StealthAbilityTest, BribePaysFourGoldToKillAMonsterThatIsNoBoss)
{
    // What a kill brings by itself, measured on a first ogre.
    Dungeon().Gold = 0;
    Kill(*MonsterAt("Ogre", 5));
    // Used in the last sum, so the test holds whatever an ogre's death happens to pay.
    const int killReward = Dungeon().Gold;

    auto ogre = MonsterAt("Ogre", 4);
    MonsterAt("Boss", 0);
    auto bribe = CarryNew("Bribe", 0);
    // One short of the price of 4, the closest amount that must still be refused.
    Dungeon().Gold = 3;
    Select(*bribe);
    EXPECT_THAT(toasts,
                ElementsAre(StringResource::Format(StringResource::Errors::GOLD_TO_USE, 4)));

    // One more than the price, so paying leaves 1 and the expected total is 1 + killReward.
    Dungeon().Gold = 5;
    Select(*bribe);
    // Looks for single names rather than an exact list, so other monsters on the board do not
    // matter.
    EXPECT_THAT(support->offered, ::testing::Contains("Ogre"));
    EXPECT_THAT(support->offered, ::testing::Not(::testing::Contains("Boss")));
    Tap(*ogre);
    Settle();
    EXPECT_EQ(Hp(*ogre), 0);
    EXPECT_EQ(Dungeon().Gold, 5 - 4 + killReward);
}

TEST_F(StealthAbilityTest, ChargeHitsABottomRowMonsterForTheBaseAttackAndBringsAGold)
{
    // A base attack of 3 has to show up twice: in the description and in the Brute's loss, 12 - 3
    // = 9.
    TheHero().Attack = std::make_unique<Stat>(3);
    MonsterAt("Brute", 1);
    auto low = MonsterAt("Brute", 7);
    auto charge = CarryNew("Charge", 0);
    EXPECT_EQ(
        charge->GetDescription(),
        "Deal your base damage (3) to target enemy in the bottom row and gain 1 #gold. #Exhaust");
    Dungeon().Gold = 0;
    Select(*charge);
    // There is a Brute in the top row and one in the bottom row. A single name in the offer shows
    // that the upper one was left out.
    EXPECT_THAT(support->offered, ElementsAre("Brute"));
    Tap(*low);
    Settle();
    EXPECT_EQ(Hp(*low), 12 - 3);
    EXPECT_EQ(Dungeon().Gold, 1);
}

} // namespace
} // namespace game::testing
