#include "core/Stat.h"
#include "core/Timeline.h"
#include "effects/abilities/curses/CurseOfRadiation.h"
#include "effects/abilities/curses/CurseOfSilence.h"
#include "effects/abilities/curses/Fireball.h"
#include "effects/abilities/curses/Pacifism.h"
#include "effects/abilities/curses/Smite.h"
#include "effects/abilities/curses/Stupidity.h"
#include "effects/abilities/curses/WeaponMaster.h"
#include "effects/base/TargetedEffect.h"
#include "effects/base/selectors/TargetTypeAllMonsters.h"
#include "effects/items/confirmation/RequiresConfirmation.h"
#include "model/Ability.h"
#include "model/Belt.h"
#include "model/Buff.h"
#include "model/Hero.h"
#include "model/Item.h"
#include "tasks/FleeBattleTask.h"
#include "tasks/SpawnNextTileTask.h"
#include "tests/abilities/AbilityFixture.h"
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
using ::testing::IsEmpty;

std::shared_ptr<Tile> CurseWith(std::shared_ptr<Effect> effect)
{
    auto curse = std::make_shared<Ability>();
    curse->IsCurse = true;
    curse->IsReplaceable = false;
    curse->Durability = std::make_unique<Stat>(0);
    curse->AddEffect(std::move(effect));
    return curse;
}

class CurseAbilityTest : public AbilityFixture
{
protected:
    void SetUp() override
    {
        AbilityFixture::SetUp();
        Define("CurseOfSilence", [] { return CurseWith(std::make_shared<CurseOfSilence>()); });
        Define("CurseOfRadiation", [] { return CurseWith(std::make_shared<CurseOfRadiation>()); });
        Define("Stupidity", [] { return CurseWith(std::make_shared<Stupidity>()); });
        DefineAbility("Pacifism",
                      [] {
                          return EffectList{std::make_shared<RequiresConfirmation>(),
                                            std::make_shared<Pacifism>()};
                      });
        DefineAbility("Fireball",
                      [] {
                          return EffectList{std::make_shared<TargetTypeAllMonsters>(),
                                            std::make_shared<Fireball>()};
                      });
        DefineAbility("Smite",
                      []
                      {
                          return EffectList{std::make_shared<TargetedEffect>(),
                                            std::make_shared<TargetTypeAllMonsters>(),
                                            std::make_shared<Smite>(3)};
                      });
        DefineAbility("WeaponMaster", [] { return EffectList{std::make_shared<WeaponMaster>()}; });
        Define("Passive",
               []
               {
                   auto passive = std::make_shared<Ability>();
                   passive->IsPassive = true;
                   return passive;
               });
        DeckOf({"Brute"});
    }
    void Flee()
    {
        Timeline::Instance().QueueAction(std::make_shared<FleeBattleTask>(false));
        Settle();
    }
};

TEST_F(CurseAbilityTest, CurseOfSilenceStopsOnlyReplaceableActiveAbilitiesWhileItIsOnTheBoard)
{
    MonsterAt("Rat", 0);
    auto silence = PlaceNew("CurseOfSilence", 4);
    auto spark = CarryNew("Spark", 0);
    auto sword = CarryNew("Sword", 1);
    auto curse = CarryNew("Curse", 2);
    Select(*spark);
    EXPECT_THAT(toasts, ElementsAre(StringResource::Errors::CURSE_OF_SILENCE));
    EXPECT_FALSE(TheBelt().IsTileSelected(spark.get()));
    Select(*sword);
    Select(*curse);
    EXPECT_TRUE(TheBelt().IsTileSelected(sword.get()));
    EXPECT_TRUE(TheBelt().IsTileSelected(curse.get()));
    const auto& rule = silence->EffectsReadOnly().front()->CanBeltTileActivateWhileThisTileOnBoard;
    EXPECT_TRUE(rule(Make("Passive").get()));

    TheBoard().Tiles[4] = nullptr;
    Select(*spark);
    EXPECT_TRUE(TheBelt().IsTileSelected(spark.get()));
}

// Every tile dealt after the curse poisons the hero once; the curse's own arrival does not.
TEST_F(CurseAbilityTest, CurseOfRadiationPoisonsTheHeroForEveryOtherTileThatSpawns)
{
    MonsterAt("Ogre", 6);
    DeckOf({"CurseOfRadiation", "Rat", "Rat"});
    SpawnNextTileTask::Execute(&Dungeon().DungeonDeck, &TheBoard(), 7, nullptr, false);
    Settle();
    EXPECT_FALSE(TheHero().IsPoisoned());
    SpawnNextTileTask::Execute(&Dungeon().DungeonDeck, &TheBoard(), 8, nullptr, false);
    Settle();
    ASSERT_TRUE(TheHero().IsPoisoned());
    EXPECT_EQ(TheHero().Buffs().Find("Poison")->Level(), 0);
    SpawnNextTileTask::Execute(&Dungeon().DungeonDeck, &TheBoard(), 5, nullptr, false);
    Settle();
    EXPECT_EQ(TheHero().Buffs().Find("Poison")->Level(), 1);
}

TEST_F(CurseAbilityTest, StupidityInTheBeltMakesEveryAbilityCostOneMore)
{
    MonsterAt("Rat", 0);
    auto spark = PlaceNew("Spark", 1);
    auto sword = PlaceNew("Sword", 2);
    sword->AsItem()->Cost = 2;
    CarryNew("Stupidity", 0);
    EXPECT_EQ(spark->AsAbility()->GetAdjustedGoldCost(), 4);
    EXPECT_EQ(sword->AsItem()->GetAdjustedGoldCost(), 2);
}

// The hero's next blow deals nothing; once it has landed the monster takes the holy strike. A
// flight before the blow takes the buff away unspent.
TEST_F(CurseAbilityTest, PacifismTurnsTheNextBlowIntoAHolyStrikeAndLeavesWithTheBattle)
{
    auto giant = MonsterAt("Brute", 4);
    giant->Hp = std::make_unique<Stat>(150);
    EnterBattle(*giant);
    Use(*CarryNew("Pacifism", 0));
    SteppedRunFixture::Fight(*giant);
    EXPECT_EQ(Hp(*giant), 150 - 99);
    EXPECT_TRUE(TheHero().SafeBuffList().empty());

    Use(*CarryNew("Pacifism", 0));
    Flee();
    EXPECT_EQ(Hp(*giant), 150 - 99);
    EXPECT_TRUE(TheHero().SafeBuffList().empty());
}

TEST_F(CurseAbilityTest, FireballBurnsTheTargetForTwoAndItsNeighboursForOne)
{
    auto target = MonsterAt("Brute", 4);
    auto left = MonsterAt("Brute", 3);
    auto corner = MonsterAt("Brute", 0);
    auto fireball = CarryNew("Fireball", 0);
    EXPECT_EQ(fireball->GetDescription(), "Deal 2 #piercing damage to target enemy.  #Exhaust");
    Use(*fireball, *target);
    EXPECT_EQ(Hp(*target), 12 - 2);
    EXPECT_EQ(Hp(*left), 12 - 1);
    EXPECT_EQ(Hp(*corner), 12);
}

TEST_F(CurseAbilityTest, SmiteNamesItsFullHealthBonusInItsText)
{
    EXPECT_EQ(Make("Smite")->GetDescription(),
              "Deal 3 #piercing damage (+2 piercing damage if your health is full)");
}

TEST_F(CurseAbilityTest, WeaponMasterPicksAWeaponAndChangesNothing)
{
    auto sword = PlaceNew("Sword", 4);
    PlaceNew("Bow", 5);
    MonsterAt("Rat", 3);
    auto master = CarryNew("WeaponMaster", 0);
    Select(*master);
    EXPECT_THAT(support->offered, ElementsAre("Sword"));
    Tap(*sword);
    Settle();
    EXPECT_EQ(sword->AsItem()->DamageAmount(), 0);
    EXPECT_EQ(TheBoard().Tiles[4], sword);
}

} // namespace
} // namespace game::testing
