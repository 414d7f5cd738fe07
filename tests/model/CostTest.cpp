#include "core/Stat.h"
#include "model/Ability.h"
#include "model/Item.h"
#include "model/Monster.h"
#include "tests/support/RunFixture.h"
#include "text/strings/Errors.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>

namespace game
{
namespace
{

using testing::MakeTile;
using testing::SpyEffect;

class CostTest : public testing::RunFixture
{
protected:
    std::shared_ptr<SpyEffect> Adjuster(int delta)
    {
        auto effect = std::make_shared<SpyEffect>("cost", nullptr);
        effect->costDelta = delta;
        return effect;
    }
};

TEST_F(CostTest, ABoardMonsterDiscountsAnAbilityTwiceAndAnItemOnce)
{
    Place(MakeTile<Monster>("Goblin"), 4)->AddEffect(Adjuster(-1));
    auto item = MakeTile<Item>("Sword");
    item->Cost = 5;
    auto ability = MakeTile<Ability>("Fireball");
    ability->Cost = 5;
    EXPECT_EQ(item->AdjustedCost(), 4);
    EXPECT_EQ(ability->GetAdjustedGoldCost(), 3);
}

// Every holder the procedures consult moves the cost; the item and the ability each see them all.
TEST_F(CostTest, EveryHolderInPlayAdjustsTheCost)
{
    Carry(MakeTile<Item>("Ring"), 0)->AddEffect(Adjuster(1));
    Place(MakeTile("Altar"), 0)->AddEffect(Adjuster(10));
    Meta().AddGlobalEffect(Adjuster(100));
    auto dungeonWide = std::make_shared<SpyEffect>("dungeon", nullptr);
    dungeonWide->ModifyCostFunc = [](int cost, Tile*) { return cost + 1000; };
    Dungeon().GlobalEffects.push_back(dungeonWide);
    GivePerk(Adjuster(10000));

    auto item = MakeTile<Item>("Sword");
    item->AddEffect(Adjuster(100000));
    auto ability = MakeTile<Ability>("Fireball");
    ability->AddEffect(Adjuster(100000));
    EXPECT_EQ(item->AdjustedCost(), 111111);
    EXPECT_EQ(ability->GetAdjustedGoldCost(), 111111);

    Place(item, 5);
    EXPECT_EQ(item->AdjustedCost(), 111111)
        << "on the board its effects are asked once, as a board tile's";
    TheBoard().Tiles[5] = nullptr;
    Place(ability, 6);
    EXPECT_EQ(ability->GetAdjustedGoldCost(), 111111);
}

TEST_F(CostTest, ATrapCostsItsPriceAndNoCostGoesBelowZero)
{
    Place(MakeTile("Discount"), 0)->AddEffect(Adjuster(-50));
    auto trap = MakeTile<Item>("Spikes");
    trap->Cost = 7;
    trap->isTrap = true;
    EXPECT_EQ(trap->AdjustedCost(), 7);
    auto item = MakeTile<Item>("Sword");
    item->Cost = 7;
    EXPECT_EQ(item->AdjustedCost(), 0);
    auto ability = MakeTile<Ability>("Fireball");
    ability->Cost = 7;
    EXPECT_EQ(ability->GetAdjustedGoldCost(), 0);
}

TEST_F(CostTest, TheAbilityBaseCostRuleComesBeforeEverythingElse)
{
    auto perk = std::make_shared<SpyEffect>("halving", nullptr);
    perk->ModifyAbilityBaseCost = [](int cost, Tile*) { return cost / 2; };
    perk->costDelta = 1;
    GivePerk(perk);
    auto ability = MakeTile<Ability>("Fireball");
    ability->Cost = 9;
    EXPECT_EQ(ability->GetAdjustedGoldCost(), 5) << "9 / 2, then the perk's cost change";
}

TEST_F(CostTest, AcquiringNeedsTheGoldAndEveryEffectsConsent)
{
    auto item = MakeTile<Item>("Sword");
    item->Cost = 4;
    Dungeon().Gold = 3;
    EXPECT_FALSE(item->CanAcquire());
    EXPECT_EQ(item->CantAcquireReason(), StringResource::Errors::NOT_ENOUGH_COINS);

    auto refusing = std::make_shared<SpyEffect>("refusing", nullptr);
    refusing->canAcquire = false;
    refusing->cantAcquireReason = "cursed";
    item->AddEffect(refusing);
    EXPECT_EQ(item->CantAcquireReason(), "cursed")
        << "the effect's reason wins even with gold short";

    auto ability = MakeTile<Ability>("Fireball");
    ability->AddEffect(refusing);
    Dungeon().Gold = 100;
    EXPECT_FALSE(ability->CanAcquire());
    EXPECT_EQ(ability->CantAcquireReason(), StringResource::Errors::NOT_ENOUGH_COINS);

    Dungeon().Gold = 4;
    auto plain = MakeTile<Item>("Shield");
    plain->Cost = 4;
    EXPECT_TRUE(plain->CanAcquire());
    EXPECT_EQ(plain->CantAcquireReason(), "");
}

TEST(CostWithoutADungeonTest, AskingWhetherATileCanBeTakenIsAnError)
{
    testing::ResetProcessState();
    EXPECT_THROW(MakeTile<Item>()->CanAcquire(), std::logic_error);
    EXPECT_THROW(MakeTile<Ability>()->CanAcquire(), std::logic_error);
}

TEST_F(CostTest, DurabilityUseAndDamageFollowTheEffects)
{
    auto item = MakeTile<Item>("Sword");
    EXPECT_EQ(item->DurabilityUsed(), 1);
    auto saving = std::make_shared<SpyEffect>("saving", nullptr);
    saving->durabilityUsage = -3;
    item->AddEffect(saving);
    EXPECT_EQ(item->DurabilityUsed(), 0);

    struct Hitting final : SpyEffect
    {
        using SpyEffect::SpyEffect;
        int DamageAmount() const override { return 3; }
    };
    auto weapon = MakeTile<Item>("Axe");
    weapon->AddEffect(std::make_shared<Hitting>("hit", nullptr));
    auto perk = std::make_shared<SpyEffect>("melee", nullptr);
    perk->meleeBonus = 2;
    GivePerk(perk);
    EXPECT_EQ(weapon->DamageAmount(), 5);
    auto minionOnly = std::make_shared<SpyEffect>("minionOnly", nullptr);
    minionOnly->minionUseOnly = true;
    weapon->AddEffect(minionOnly);
    EXPECT_EQ(weapon->DamageAmount(), 3) << "minion equipment ignores the hero's perks";
}

TEST_F(CostTest, TakingAnAbilityMarksItAcquired)
{
    auto ability = MakeTile<Ability>("Fireball");
    int heard = 0;
    ability->Acquired.Subscribe([&](Tile*) { ++heard; });
    ability->OnAcquired();
    EXPECT_TRUE(ability->IsAcquired);
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(ability->CanActivate());
    EXPECT_EQ(ability->Durability->Max(), 0);
}

} // namespace
} // namespace game
