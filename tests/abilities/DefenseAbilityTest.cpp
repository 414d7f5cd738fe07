#include "audio/Sounds.h"
#include "core/Stat.h"
#include "core/Timeline.h"
#include "effects/abilities/defense/ArmorUp.h"
#include "effects/abilities/defense/BodySlam.h"
#include "effects/abilities/defense/DefensiveStance.h"
#include "effects/abilities/defense/Dodge.h"
#include "effects/abilities/defense/Hamstring.h"
#include "effects/abilities/defense/IceArmor.h"
#include "effects/abilities/defense/IronSkin.h"
#include "effects/abilities/defense/ManaShield.h"
#include "effects/abilities/defense/Parry.h"
#include "effects/base/TargetedEffect.h"
#include "effects/base/selectors/TargetTypeAllMonsters.h"
#include "effects/items/block/AddBlock.h"
#include "effects/items/confirmation/RequiresConfirmation.h"
#include "effects/items/usage/RequiresWeapon.h"
#include "model/Attack.h"
#include "model/AttackDetail.h"
#include "model/Belt.h"
#include "model/Buff.h"
#include "model/Hero.h"
#include "model/Item.h"
#include "rules/Numbers.h"
#include "tasks/AddTileToBeltTask.h"
#include "tasks/FleeBattleTask.h"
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

class DefenseAbilityTest : public AbilityFixture
{
protected:
    void SetUp() override
    {
        AbilityFixture::SetUp();
        DefineConfirmed<DefensiveStance>("DefensiveStance");
        DefineConfirmed<IronSkin>("IronSkin");
        DefineConfirmed<BodySlam>("BodySlam");
        DefineConfirmed<ArmorUp>("ArmorUp");
        DefineConfirmed<Hamstring>("Hamstring");
        DefineAbility(
            "IceArmor", [] { return EffectList{std::make_shared<IceArmor>()}; }, 4,
            Numbers::INFINITE);
        DefineAbility(
            "Parry",
            [] {
                return EffectList{std::make_shared<Parry>(), std::make_shared<RequiresWeapon>()};
            },
            2, Numbers::INFINITE);
        DefineAbility(
            "ManaShield", [] { return EffectList{std::make_shared<ManaShield>()}; }, 3,
            Numbers::INFINITE);
        DefineAbility("Dodge",
                      []
                      {
                          return EffectList{std::make_shared<TargetedEffect>(),
                                            std::make_shared<TargetTypeAllMonsters>(),
                                            std::make_shared<Dodge>()};
                      });
        Define("Buckler",
               []
               {
                   auto buckler = std::make_shared<Item>();
                   buckler->ItemType = ItemType::Armor;
                   buckler->Durability = std::make_unique<Stat>(3);
                   buckler->AddEffect(std::make_shared<AddBlock>(2));
                   return buckler;
               });
        Define("Giant",
               []
               {
                   auto giant = std::make_shared<Monster>();
                   giant->Hp = std::make_unique<Stat>(30);
                   auto smash = std::make_shared<Attack>();
                   smash->SetName("Smash").AddDetail(AttackDetail::Attack(6));
                   giant->Attacks.push_back(smash);
                   return giant;
               });
        // A monster whose only attack heals it.
        Define("Healer",
               []
               {
                   auto healer = std::make_shared<Monster>();
                   healer->Hp = std::make_unique<Stat>(6, 10);
                   auto mend = std::make_shared<Attack>();
                   mend->SetName("Mend").AddDetail(AttackDetail::Heal(3));
                   healer->Attacks.push_back(mend);
                   return healer;
               });
        DeckOf({"Brute"});
    }

    template <class T> void DefineConfirmed(const std::string& id)
    {
        DefineAbility(
            id,
            [] {
                return EffectList{std::make_shared<RequiresConfirmation>(), std::make_shared<T>()};
            },
            1, Numbers::INFINITE);
    }
    void Flee()
    {
        Timeline::Instance().QueueAction(std::make_shared<FleeBattleTask>(false));
        Settle();
    }
    int Durability(const Tile& tile) const { return tile.AsItem()->Durability->Current(); }
};

TEST_F(DefenseAbilityTest, DefensiveStanceHoldsOnceForTheBattleAndLeavesWithIt)
{
    auto brute = MonsterAt("Brute", 4);
    EnterBattle(*brute);
    Use(*CarryNew("DefensiveStance", 0));
    Use(*CarryNew("DefensiveStance", 1));
    const auto stance = TheHero().Buffs().Find("BlockBuff");
    ASSERT_NE(stance, nullptr);
    EXPECT_EQ(stance->Level(), 0);
    EXPECT_EQ(stance->BlockAdded(), 2);
    EXPECT_EQ(stance->FlatDamageDealt(), -1);
    Flee();
    EXPECT_FALSE(TheHero().HasBuff("BlockBuff"));
}

TEST_F(DefenseAbilityTest, IronSkinStacksForTheComingExchangeOnly)
{
    auto brute = MonsterAt("Brute", 4);
    EnterBattle(*brute);
    Use(*CarryNew("IronSkin", 0));
    Use(*CarryNew("IronSkin", 1));
    const auto skin = TheHero().Buffs().Find("IronSkinBuff");
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->BlockAdded(), 8);
    SteppedRunFixture::Fight(*brute);
    EXPECT_FALSE(TheHero().HasBuff("IronSkinBuff"));
}

// The sound of a parry to come plays only when the skin's block is what brings the parry about.
TEST_F(DefenseAbilityTest, IronSkinAnnouncesAParryOnlyWhenItsBlockMakesIt)
{
    struct Case
    {
        const char* monster;
        bool withShield;
        std::string sound;
    };
    for (const Case& c :
         {Case{"Rat", false, Sounds::PARRY_WILL_OCCUR}, Case{"Rat", true, Sounds::PARRY_PARTIAL},
          Case{"Giant", false, Sounds::PARRY_PARTIAL}})
    {
        SCOPED_TRACE(std::string(c.monster) + (c.withShield ? " with a shield" : ""));
        TheBoard().Tiles.assign(9, nullptr);
        ClearBelt();
        views.sounds.clear();
        auto monster = MonsterAt(c.monster, 4);
        EnterBattle(*monster);
        if (c.withShield)
        {
            Select(*CarryNew("Shield", 3));
        }
        Use(*CarryNew("IronSkin", 0));
        EXPECT_EQ(views.CountSound(c.sound), 1);
        Flee();
        TheHero().Hp = std::make_unique<Stat>(20);
    }
}

TEST_F(DefenseAbilityTest, IceArmorSpentAfterAnExchangeFreezesTheMonsterAndLetsGo)
{
    auto brute = MonsterAt("Brute", 4);
    auto ice = CarryNew("IceArmor", 0);
    EnterBattle(*brute);
    Select(*ice);
    ASSERT_TRUE(TheBelt().IsTileSelected(ice.get()));
    SteppedRunFixture::Fight(*brute);
    EXPECT_TRUE(brute->IsFrozen());
    EXPECT_FALSE(TheBelt().IsTileSelected(ice.get()));
    EXPECT_EQ(TheHero().CurrentHp(), 20);
}

TEST_F(DefenseAbilityTest, ParryBlocksOnlyWithAMeleeWeaponSelected)
{
    auto parry = CarryNew("Parry", 0);
    auto sword = CarryNew("Sword", 1);
    const auto& own = parry->EffectsReadOnly().front();
    EXPECT_EQ(own->BlockAdded(), 0);
    Select(*sword);
    EXPECT_EQ(own->BlockAdded(), 6);
}

// Printed costs count, not prices; a curse counts nothing; one exchange with it selected spends
// it all.
TEST_F(DefenseAbilityTest, ManaShieldChargesFromAbilitiesAndOneExchangeSpendsTheCharge)
{
    auto brute = MonsterAt("Brute", 4);
    auto shield = CarryNew("ManaShield", 0);
    const auto* mana = dynamic_cast<const ManaShield*>(shield->EffectsReadOnly().front().get());
    ASSERT_NE(mana, nullptr);
    EXPECT_EQ(mana->Charge(), 2);
    for (const char* id : {"Spark", "Curse"})
    {
        Timeline::Instance().QueueAction(std::make_shared<AddTileToBeltTask>(Make(id), true, true));
        Settle();
    }
    EXPECT_EQ(mana->Charge(), 5);

    EnterBattle(*brute);
    Select(*shield);
    ASSERT_TRUE(TheBelt().IsTileSelected(shield.get()));
    SteppedRunFixture::Fight(*brute);
    EXPECT_EQ(mana->Charge(), 0);
    EXPECT_FALSE(TheBelt().IsTileSelected(shield.get()));
    Select(*shield);
    EXPECT_THAT(toasts, ElementsAre(StringResource::Errors::MANA_SHIELD_NO_ARMOR));
}

TEST_F(DefenseAbilityTest, BodySlamHitsForTheBlockAndWearsEverySelectedArmourOnce)
{
    auto brute = MonsterAt("Brute", 4);
    auto shield = CarryNew("Shield", 1);
    auto buckler = CarryNew("Buckler", 2);
    auto slam = CarryNew("BodySlam", 0);
    Select(*slam);
    EXPECT_THAT(toasts, ElementsAre(StringResource::Errors::TILE_IN_BATTLE_ONLY));
    EnterBattle(*brute);
    Select(*slam);
    EXPECT_THAT(toasts, ElementsAre(StringResource::Errors::TILE_IN_BATTLE_ONLY,
                                    StringResource::Errors::BODYSLAM));
    Select(*shield);
    Select(*buckler);
    EXPECT_EQ(slam->EffectsReadOnly().back()->PrimaryAttributeString(), "5");
    Use(*slam);
    EXPECT_EQ(Hp(*brute), 12 - 5);
    EXPECT_EQ(Durability(*shield), 2);
    EXPECT_EQ(Durability(*buckler), 2);
}

TEST_F(DefenseAbilityTest, ArmorUpRepairsAndRaisesOnlyTheItemsThatBlockNow)
{
    auto shield = CarryNew("Shield", 1);
    shield->AsItem()->Durability->Set(1);
    auto sword = CarryNew("Sword", 2);
    sword->AsItem()->Durability->Set(1);
    Use(*CarryNew("ArmorUp", 0));
    EXPECT_EQ(Durability(*shield), 3);
    EXPECT_EQ(shield->BlockAdded(), 5);
    EXPECT_EQ(Durability(*sword), 1);
    EXPECT_EQ(sword->BlockAdded(), 0);
}

TEST_F(DefenseAbilityTest, DodgeLeavesAnAttackOfOnlyDamageEmpty)
{
    auto ogre = MonsterAt("Ogre", 4);
    EnterBattle(*ogre);
    Use(*CarryNew("Dodge", 0), *ogre);
    ASSERT_NE(ogre->CurrentAttack, nullptr);
    EXPECT_THAT(ogre->CurrentAttack->Details, IsEmpty());
    SteppedRunFixture::Fight(*ogre);
    EXPECT_EQ(TheHero().CurrentHp(), 20);
}

// A heal is no attack: hamstrung, the monster does nothing that exchange.
TEST_F(DefenseAbilityTest, HamstringCancelsANonAttackActionForOneExchange)
{
    auto brute = MonsterAt("Brute", 3);
    EnterBattle(*brute);
    auto hamstring = CarryNew("Hamstring", 0);
    Select(*hamstring);
    EXPECT_THAT(toasts, ElementsAre(StringResource::Errors::HAMSTRING_NOT_QUICK));
    Flee();

    auto healer = MonsterAt("Healer", 5);
    EnterBattle(*healer);
    Use(*hamstring);
    SteppedRunFixture::Fight(*healer);
    EXPECT_EQ(Hp(*healer), 6 - 1);
}

} // namespace
} // namespace game::testing
