#include "audio/Sounds.h"
#include "core/Stat.h"
#include "effects/items/armor/RattlebonesCuirass.h"
#include "effects/items/block/AddBlock.h"
#include "effects/items/damage/DirectDamage.h"
#include "model/Ability.h"
#include "model/Attack.h"
#include "model/AttackDetail.h"
#include "model/Belt.h"
#include "model/Hero.h"
#include "model/Minion.h"
#include "rules/HeroUtil.h"
#include "rules/StealthUtil.h"
#include "rules/TileUtil.h"
#include "tests/weapons/WeaponFixture.h"
#include "text/strings/Errors.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

class ArmorTest : public WeaponFixture
{
protected:
    void SetUp() override
    {
        WeaponFixture::SetUp();
        TheHero().Attack = std::make_unique<Stat>(0);
    }

    int Block() { return HeroUtil::EquippedArmorAmount(&RunProvider()); }
};

TEST_F(ArmorTest, TheLionguardDropsItsBlockAgainstAWeakAttack)
{
    auto lionguard = CarryBuilt("Lionguard", 0);
    ASSERT_TRUE(Equip(lionguard));
    EXPECT_EQ(Block(), 8) << "outside battle";

    struct Case
    {
        const char* name;
        std::vector<std::shared_ptr<AttackDetail>> details;
        int block;
    };
    const Case cases[] = {
        {"an attack of exactly three", {AttackDetail::Attack(3)}, 0},
        {"an attack of four", {AttackDetail::Attack(4)}, 8},
        {"the strongest part counts", {AttackDetail::Attack(1), AttackDetail::Attack(5)}, 8},
        {"an action without damage", {AttackDetail::AddArmor(6)}, 0},
    };
    auto monster = AddMonster("Ogre", 30, {1}, 4);
    BeginBattle(*monster);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto attack = std::make_shared<Attack>();
        for (const auto& detail : c.details)
        {
            attack->AddDetail(detail);
        }
        attack->Owner = monster.get();
        monster->CurrentAttack = attack;
        EXPECT_EQ(Block(), c.block);
        EXPECT_EQ(lionguard->EffectsReadOnly().front()->PrimaryAttributeString(),
                  std::to_string(c.block));
    }
}

TEST_F(ArmorTest, TheSunlightCuirassHealsEachTimeItWearsDown)
{
    auto cuirass = CarryBuilt("SunlightCuirass", 0);
    ASSERT_TRUE(Equip(cuirass));
    TheHero().Hp->Set(10);
    auto monster = AddMonster("Ogre", 30, {3}, 4);
    EnterBattle(*monster);
    Fight(*monster);
    EXPECT_EQ(cuirass->Durability->Current(), 2);
    EXPECT_EQ(TheHero().CurrentHp(), 10 - (3 - 2) + 2);
}

TEST_F(ArmorTest, ThePlateHelmTakesWeaponsOffAndKeepsThemOff)
{
    auto sword = CarryBuilt("Sword", 0);
    auto mail = CarryBuilt("ChainMail", 1);
    auto helm = CarryBuilt("PlateHelm", 2);
    ASSERT_TRUE(Equip(sword));
    ASSERT_TRUE(Equip(helm));
    EXPECT_FALSE(IsEquipped(sword));
    EXPECT_EQ(Block(), 6);

    EXPECT_FALSE(Equip(sword));
    EXPECT_EQ(Toasts().back(), StringResource::Errors::PLATE_HELM);
    EXPECT_TRUE(Equip(mail)) << "other armour is welcome";
}

TEST_F(ArmorTest, TheWizardRobeGrowsForAbilitiesTakenWhileItIsInTheBelt)
{
    auto robe = Place(Build("MageRobes"), 0);
    auto ability = [](bool replaceable)
    {
        auto tile = MakeTile<Ability>("Zap");
        tile->IsReplaceable = replaceable;
        return tile;
    };
    Effect::NotifyOnOtherTileAcquired(ability(true).get());
    EXPECT_EQ(robe->EffectsReadOnly().front()->BlockAdded(), 0) << "not from the board";

    TheBoard().Tiles[0] = nullptr;
    Carry(robe, 0);
    Effect::NotifyOnOtherTileAcquired(ability(true).get());
    Effect::NotifyOnOtherTileAcquired(ability(true).get());
    Effect::NotifyOnOtherTileAcquired(ability(false).get());
    Effect::NotifyOnOtherTileAcquired(MakeTile<Item>("Junk").get());
    EXPECT_EQ(robe->EffectsReadOnly().front()->BlockAdded(), 2);
    EXPECT_EQ(robe->EffectsReadOnly().front()->PrimaryAttributeString(), "2");
}

TEST_F(ArmorTest, TheLordsHelmCostsAGoldPieceForEachBlock)
{
    auto helm = CarryBuilt("LordsHelm", 0);
    EXPECT_FALSE(Equip(helm));
    EXPECT_EQ(Toasts().back(), StringResource::Errors::LORDS_HELM_NO_GOLD);

    Dungeon().Gold = 1;
    ASSERT_TRUE(Equip(helm));
    auto monster = AddMonster("Ogre", 30, {3, 3, 3}, 4);
    EnterBattle(*monster);
    Fight(*monster);
    EXPECT_TRUE(IsEquipped(helm)) << "judged before paying, with the last gold piece";
    EXPECT_EQ(Dungeon().Gold, 0) << "paid half a second later";
    EXPECT_EQ(TheHero().CurrentHp(), 20);

    Fight(*monster); // the parried monster is stunned and does not strike
    Fight(*monster);
    EXPECT_FALSE(IsEquipped(helm)) << "now the purse is empty";
    EXPECT_EQ(Dungeon().Gold, 0);
}

TEST_F(ArmorTest, TheBrigandArmorIsWornOnlyWhileHidden)
{
    auto armor = CarryBuilt("BrigandArmor", 0);
    EXPECT_FALSE(Equip(armor));
    EXPECT_EQ(Toasts().back(), StringResource::Errors::NEED_STEALTH_TO_USE);

    StealthUtil::ApplyStealthToHero();
    ASSERT_TRUE(Equip(armor));
    EXPECT_EQ(Block(), 5);
    auto monster = AddMonster("Ogre", 30, {1}, 4);
    EnterBattle(*monster);
    Fight(*monster);
    ASSERT_FALSE(HeroUtil::HasStealth(&TheHero())) << "the blow spent the stealth";
    EXPECT_FALSE(IsEquipped(armor));
}

TEST_F(ArmorTest, TheRattlebonesCuirassWaitsForAMinionToDieInThisBattle)
{
    auto cuirass = MakeTile<Item>("RattlebonesCuirass");
    cuirass->ItemType = ItemType::Armor;
    cuirass->Durability = std::make_unique<Stat>(3);
    cuirass->AddEffect(std::make_shared<AddBlock>(6));
    cuirass->AddEffect(std::make_shared<RattlebonesCuirass>());
    Carry(cuirass, 0);
    auto minion = MakeTile<Minion>("Skeleton");
    Effect::NotifyMinionDied(minion.get());
    auto monster = AddMonster("Ogre", 30, {1}, 4);
    EnterBattle(*monster);
    EXPECT_FALSE(Equip(cuirass)) << "a death before the battle does not count";
    EXPECT_EQ(Toasts().back(), StringResource::Errors::MINION_MUST_DIE_TO_USE);

    Effect::NotifyMinionDied(minion.get());
    ASSERT_TRUE(Equip(cuirass));
    Fight(*monster);
    EXPECT_EQ(TheHero().CurrentHp(), 20) << "its block held";

    cuirass->OnBattleEnd();
    EXPECT_FALSE(IsEquipped(cuirass)) << "the battle's end takes it off";
    EXPECT_FALSE(Equip(cuirass));
}

TEST_F(ArmorTest, TheSpikedShieldHurtsEveryMonsterThatStrikes)
{
    auto shield = CarryBuilt("SpikedShield", 0);
    ASSERT_TRUE(Equip(shield));
    auto monster = AddMonster("Ogre", 30, {6}, 4);
    EnterBattle(*monster);
    Fight(*monster);
    EXPECT_EQ(monster->CurrentHp(), 28);
    EXPECT_EQ(TheHero().CurrentHp(), 18);
}

struct ParryCase
{
    const char* id;
    bool selected;
    int exchanges;
    int hp;
    int gold;
    bool stealth;
};

void PrintTo(const ParryCase& c, std::ostream* out)
{
    *out << c.id << (c.selected ? " selected" : " carried");
}

// A parry's rewards come from the armour only while it is selected. A parried monster is stunned
// and skips its next blow, so two parries take three exchanges.
class ParryRewardTest : public ArmorTest, public ::testing::WithParamInterface<ParryCase>
{
};

TEST_P(ParryRewardTest, ComeFromTheSelectedArmourOnly)
{
    const ParryCase& c = GetParam();
    auto armor = CarryBuilt(c.id, 0);
    // Plain block for the unselected cases, so that the parry still happens.
    auto mail = CarryBuilt("ChainMail", 1);
    ASSERT_TRUE(Equip(c.selected ? armor : mail));
    TheHero().Hp->Set(10);
    auto monster = AddMonster("Ogre", 40, std::vector<int>(4, 1), 4);
    EnterBattle(*monster);
    for (int i = 0; i < c.exchanges; ++i)
    {
        Fight(*monster);
    }
    EXPECT_EQ(TheHero().CurrentHp(), c.hp);
    EXPECT_EQ(Dungeon().Gold, c.gold);
    EXPECT_EQ(HeroUtil::HasStealth(&TheHero()), c.stealth);
}

INSTANTIATE_TEST_SUITE_P(Armour, ParryRewardTest,
                         ::testing::Values(ParryCase{"HolyShield", true, 1, 12, 0, false},
                                           ParryCase{"HolyShield", false, 1, 10, 0, false},
                                           ParryCase{"NinjaHeadband", true, 1, 10, 0, true},
                                           ParryCase{"NinjaHeadband", false, 1, 10, 0, false},
                                           ParryCase{"MinersHat", true, 3, 10, 2, false},
                                           ParryCase{"MinersHat", false, 3, 10, 0, false}));

TEST_F(ArmorTest, TheDemonsBloodHelmHealsByTheBaseAttackAfterEveryMonsterAttack)
{
    TheHero().Attack = std::make_unique<Stat>(3);
    auto helm = CarryBuilt("OniguardHelm", 0);
    ASSERT_TRUE(Equip(helm));
    TheHero().Hp->Set(10);
    auto monster = AddMonster("Ogre", 40, {6, 2}, 4);
    EnterBattle(*monster);
    Fight(*monster);
    EXPECT_EQ(TheHero().CurrentHp(), 10 - (6 - 4) + 3) << "hurt";
}

TEST_F(ArmorTest, TheThiefsGlovePaysForFleeingOnlyWhenSelected)
{
    auto glove = CarryBuilt("ThiefGlove", 0);
    Effect::NotifyFlee();
    EXPECT_EQ(Dungeon().Gold, 0) << "carried but not worn";
    ASSERT_TRUE(Equip(glove));
    Effect::NotifyFlee();
    EXPECT_EQ(Dungeon().Gold, 1);
    EXPECT_EQ(std::count(views.journal.begin(), views.journal.end(), "spin 1 coin from ThiefGlove"),
              1);
}

TEST_F(ArmorTest, TheFoxMaskSharpensStabsFromAnywhereInTheBelt)
{
    CarryBuilt("FoxMask", 0);
    for (const auto& [id, dealt] :
         std::vector<std::pair<std::string, int>>{{"Stab", 4}, {"Zap", 3}})
    {
        SCOPED_TRACE(id);
        auto monster = AddMonster("Target" + id, 20, {1}, 4);
        auto source = Carry(MakeTile<Ability>(id), 1);
        auto damage = std::make_shared<DirectDamage>(3, false);
        source->AddEffect(damage);
        damage->Apply(monster.get());
        EXPECT_EQ(monster->CurrentHp(), 20 - dealt);
    }
}

TEST_F(ArmorTest, ThePiratesTopHatRaisesMaximumHealthOnceAndOnlyWhileCarried)
{
    auto hat = Place(Build("PirateHat"), 4);
    TileUtil::AcquireTile(hat, true, true);
    Settle();
    ASSERT_TRUE(TheBelt().ContainsTile(hat.get()));
    EXPECT_EQ(TheHero().MaxHp(), 24);
    EXPECT_EQ(TheHero().CurrentHp(), 24) << "the new health comes filled";

    TheBelt().SetTileAt(TheBelt().IndexOfTile(hat.get()), nullptr);
    hat->EffectsReadOnly().back()->OnRemovedFromBelt();
    EXPECT_EQ(TheHero().MaxHp(), 20);
}

TEST_F(ArmorTest, TheLeatherArmorHidesTheHeroWhoFleesWearingIt)
{
    auto armor = Place(Build("LeatherArmor"), 4);
    TileUtil::AcquireTile(armor, true, true);
    Settle();
    EXPECT_FALSE(HeroUtil::HasStealth(&TheHero())) << "taking it gives nothing";
    Effect::NotifyFlee();
    EXPECT_FALSE(HeroUtil::HasStealth(&TheHero())) << "carried but not worn";
    ASSERT_TRUE(Equip(armor));
    Effect::NotifyFlee();
    EXPECT_TRUE(HeroUtil::HasStealth(&TheHero()));
}

TEST_F(ArmorTest, TheClaymoreBansOtherMeleeWeaponsButNotBows)
{
    auto claymore = CarryBuilt("Claymore", 0);
    auto sword = CarryBuilt("Sword", 1);
    ASSERT_TRUE(Equip(claymore));
    EXPECT_FALSE(Equip(sword));
    auto bow = CarryBuilt("Longbow", 2);
    Place(AddMonster("Bat", 5, {1}, -1), 1);
    EXPECT_TRUE(Equip(bow)) << "a bow with a target in the top row";
}

} // namespace
} // namespace game::testing
