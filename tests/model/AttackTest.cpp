#include "model/Attack.h"

#include "core/Stat.h"
#include "model/AttackDetail.h"
#include "model/Monster.h"
#include "model/buffs/Disarm.h"
#include "model/buffs/Frozen.h"
#include "model/buffs/ModifyHealing.h"
#include "model/buffs/Poison.h"
#include "model/buffs/Wounded.h"
#include "tests/support/RunFixture.h"

#include <gtest/gtest.h>
#include <memory>

namespace game
{
namespace
{

using testing::MakeTile;

class AttackTest : public testing::RunFixture
{
protected:
    void SetUp() override
    {
        RunFixture::SetUp();
        monster = Place(MakeTile<Monster>("Goblin"), 4);
        monster->Hp = std::make_unique<Stat>(10);
    }

    std::shared_ptr<Monster> monster;
};

TEST_F(AttackTest, DamagePartsTakeTheBattleMonstersBonusesOnlyInABattle)
{
    struct Sharpened final : Buff
    {
        Sharpened() { Id = "Sharpened"; }
        int FlatDamageDealt() const override { return 1; }
    };
    Attack attack;
    attack.AddDetail(AttackDetail::Attack(3))
        .AddDetail(AttackDetail::Attack(2))
        .AddDetail(AttackDetail::Noop());
    monster->ApplyBuff(std::make_shared<Sharpened>());
    EXPECT_EQ(attack.Damage(), 5);
    EXPECT_EQ(attack.ModifiedDamage(), 5) << "outside a battle the plain damage";
    BeginBattle(*monster);
    EXPECT_EQ(attack.ModifiedDamage(), 7) << "each damage part gets the bonus";
    EXPECT_EQ(attack.Details[2]->GetDamage(), 0) << "other kinds deal nothing";
}

TEST_F(AttackTest, AFreezeOnlyStopsTheAttackAboutToBeMade)
{
    auto current = std::make_shared<Attack>();
    current->AddDetail(AttackDetail::Attack(4));
    auto later = std::make_shared<Attack>();
    later->AddDetail(AttackDetail::Attack(4));
    monster->Attacks = {current, later};
    monster->SyncCurrentAttack();
    monster->ApplyBuff(std::make_shared<Frozen>());
    BeginBattle(*monster);
    EXPECT_EQ(current->ModifiedDamage(), 0);
    EXPECT_EQ(later->ModifiedDamage(), 4);
}

TEST_F(AttackTest, HealingPartsTakeTheBattleMonstersHealingBonus)
{
    Attack attack;
    attack.AddDetail(AttackDetail::Heal(5));
    EXPECT_EQ(attack.Healing(), 5);
    monster->ApplyBuff(std::make_shared<ModifyHealing>(-99));
    BeginBattle(*monster);
    EXPECT_EQ(attack.Healing(), 0) << "floored at 0";
}

TEST_F(AttackTest, PoisonShowsOneMoreThanItsLevelAndLandsAFreshPoisonEachTime)
{
    auto detail = AttackDetail::Poison(2);
    EXPECT_EQ(detail->Value, 3);
    auto first = detail->BuffGenerator();
    auto second = detail->BuffGenerator();
    EXPECT_NE(first, second);
    EXPECT_EQ(first->Level(), 2);
    EXPECT_EQ(detail->Buff->Level(), 0);
}

TEST_F(AttackTest, TheKindsOfAnAttackFollowItsParts)
{
    Attack noop;
    noop.AddDetail(AttackDetail::Noop());
    EXPECT_TRUE(noop.IsNoop());
    EXPECT_EQ(noop.Damage(), 0);
    EXPECT_FALSE(noop.HasNonAttackComponent());

    Attack mixed;
    mixed.AddDetail(AttackDetail::Attack(1))
        .AddDetail(AttackDetail::Wound())
        .AddDetail(AttackDetail::SetSelfDamage(2));
    EXPECT_TRUE(mixed.IsWounding());
    EXPECT_FALSE(mixed.HasNonAttackComponent()) << "wounding and self damage do not count";
    mixed.AddDetail(AttackDetail::Disarm());
    EXPECT_TRUE(mixed.IsDisarm());
    EXPECT_TRUE(mixed.HasNonAttackComponent());
    EXPECT_NE(dynamic_cast<Wounded*>(mixed.Buff().get()), nullptr) << "the first part with a buff";
    EXPECT_EQ(mixed.SelfDamage(), 2);
}

TEST_F(AttackTest, EachKindHasItsIcon)
{
    struct IconCase
    {
        std::shared_ptr<AttackDetail> detail;
        int icon;
    };
    const IconCase cases[] = {
        {AttackDetail::Attack(1), 0},   {AttackDetail::Poison(0), 1},
        {AttackDetail::Heal(1), 2},     {AttackDetail::Quick(), 3},
        {AttackDetail::AddArmor(1), 4}, {AttackDetail::Disarm(), 7},
        {AttackDetail::Wound(), 9},     {AttackDetail::Noop(), 10},
        {AttackDetail::Piercing(), 12}, {AttackDetail::SetSelfDamage(1), 0},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(AttackDetail::IconIdForType(*c.detail), c.icon) << c.detail->Description;
    }
}

} // namespace
} // namespace game
