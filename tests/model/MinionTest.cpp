#include "model/Minion.h"

#include "core/Stat.h"
#include "model/Item.h"
#include "tests/support/RunFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

namespace game
{
namespace
{

using ::testing::ElementsAre;
using testing::MakeTile;
using testing::SpyEffect;

class MinionTest : public testing::RunFixture
{
protected:
    void SetUp() override
    {
        RunFixture::SetUp();
        minion = MakeTile<Minion>("Skeleton");
        minion->Hp = std::make_unique<Stat>(8);
        minion->Attack = 3;
    }

    std::shared_ptr<Minion> minion;
};

TEST_F(MinionTest, DamageLowersHitPointsAndItsEffectsHearIt)
{
    minion->AddEffect(std::make_shared<SpyEffect>("minion", &journal));
    journal.clear();
    minion->TakeDamage(5, true);
    EXPECT_EQ(minion->CurrentHp(), 3);
    EXPECT_THAT(journal, ElementsAre("minion.damage5"));
    EXPECT_EQ(minion->UpdateHp(-20), -20);
    EXPECT_EQ(minion->CurrentHp(), 0);
}

TEST_F(MinionTest, OnlyArmourMinionsMayUseAddsToItsBlock)
{
    auto shield = Carry(MakeTile<Item>("Shield"), 0);
    auto block = std::make_shared<SpyEffect>("block", nullptr);
    block->block = 2;
    auto extra = std::make_shared<SpyEffect>("extra", nullptr);
    extra->block = 1;
    shield->AddEffect(block);
    shield->AddEffect(extra);
    TheBelt().SelectTile(shield, true);
    EXPECT_EQ(minion->BlockAmount(), 0);
    shield->CanMinionUse = true;
    EXPECT_EQ(minion->BlockAmount(), 3);
}

TEST_F(MinionTest, PerksRaiseItsAttack)
{
    EXPECT_EQ(minion->GetAttackAmount(), 3);
    auto perk = std::make_shared<SpyEffect>("perk", nullptr);
    perk->minionAttack = 2;
    GivePerk(perk);
    EXPECT_EQ(minion->GetAttackAmount(), 5);
    minion->Provider = nullptr;
    EXPECT_EQ(minion->GetAttackAmount(), 3) << "without a hero in reach, the plain attack";
}

} // namespace
} // namespace game
