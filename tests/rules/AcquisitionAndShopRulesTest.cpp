/*
 * Checks the rules for what acquiring a tile gives or costs, and the prices, seed and draft of the
 * shop. Bonuses are gathered from effects on the board, from perks and from the belt, and health
 * also passes through the hero's buffs. The tests set up a run through the fixture and mostly call
 * the rules directly. Card pools and the tile builder lookup are shared by the process, so a test
 * that needs certain ones sets them itself.
 */
#include "content/CardPools.h"
#include "content/TileFactory.h"
#include "core/Stat.h"
#include "core/Timeline.h"
#include "model/Buff.h"
#include "model/DraftModel.h"
#include "model/GameState.h"
#include "model/Item.h"
#include "model/ShopViewModel.h"
#include "rules/BonusOnAcquire.h"
#include "rules/ShopUtil.h"
#include "tests/support/RunFixture.h"

#include <climits>
#include <gtest/gtest.h>

namespace game::testing
{
namespace
{

// An effect granting or costing health and gold to whatever is acquired.
std::shared_ptr<Effect> Bonus(int health, int gold)
{
    auto effect = std::make_shared<Effect>();
    // For 0 the function is left unset, so the effect has no bonus of that kind at all instead of
    // one that returns 0.
    if (health != 0)
    {
        effect->HealthBonusOnAcquire = [health](Tile*) { return health; };
    }
    if (gold != 0)
    {
        effect->GoldBonusOnAcquire = [gold](Tile*) { return gold; };
    }
    return effect;
}

// A hero buff that halves a health cost, or doubles it.
class CostScaling final : public Buff
{
public:
    // Costs are negative numbers: halving turns -6 into -3, doubling turns -3 into -6.
    explicit CostScaling(bool halves) : _halves(halves) {}
    int ModifyCostOnAcquire(Tile*, int cost) const override
    {
        return _halves ? cost / 2 : cost * 2;
    }

private:
    bool _halves;
};

class AcquisitionAndShopRulesTest : public RunFixture
{
protected:
    std::shared_ptr<Tile> WithBonus(const std::string& id, int health, int gold)
    {
        // The effect is added before the tile is placed or carried, so it counts from the start.
        auto tile = MakeTile(id);
        tile->AddEffect(Bonus(health, gold));
        return tile;
    }
};

TEST_F(AcquisitionAndShopRulesTest, HealthSumsTheBoardAndPerksThenTheBuffsThenTheBelt)
{
    Place(WithBonus("Altar", -4, 0), 0);
    GivePerk(Bonus(-2, 0));
    Carry(WithBonus("Amulet", 1, 0), 0);
    auto potion = Place(MakeTile<Item>("Potion"), 1);
    TheHero().ApplyBuff(std::make_shared<CostScaling>(true));

    // Starts with the opposite of the expected value, so the check below fails if HealthAmount
    // leaves it alone.
    bool isReduced = false;
    // (-4 - 2) halved, then +1 from the belt.
    EXPECT_EQ(BonusOnAcquire::HealthAmount(*potion, isReduced), -2);
    EXPECT_TRUE(isReduced);
}

TEST_F(AcquisitionAndShopRulesTest, ABuffThatWorsensTheCostIsNotAReduction)
{
    Place(WithBonus("Altar", -3, 0), 0);
    auto potion = Place(MakeTile<Item>("Potion"), 1);
    TheHero().ApplyBuff(std::make_shared<CostScaling>(false));
    // Starts as true for the same reason. The buff makes -3 into -6, which is a change but not a
    // reduction.
    bool isReduced = true;
    EXPECT_EQ(BonusOnAcquire::HealthAmount(*potion, isReduced), -6);
    EXPECT_FALSE(isReduced);
}

TEST_F(AcquisitionAndShopRulesTest, TrapCostsNoHealthButKeepsItsGold)
{
    Place(WithBonus("Altar", -3, 2), 0);
    auto trap = Place(MakeTile<Item>("Trap"), 1);
    trap->isTrap = true;
    // The altar's -3 is ignored for a trap, while its 2 gold still counts.
    EXPECT_EQ(BonusOnAcquire::HealthAmount(*trap), 0);
    EXPECT_EQ(BonusOnAcquire::GoldAmount(*trap), 2);
}

TEST_F(AcquisitionAndShopRulesTest, HealthCostIsWaivedOnlyForTilesCreatedDuringPlay)
{
    struct Case
    {
        const char* name;
        bool spawned;
        int hpAfter;
    };
    for (const Case& c : {Case{"drawn from the deck", false, 17}, Case{"spawned", true, 20}})
    {
        SCOPED_TRACE(c.name);
        // Both cases need the same 20 health to start from: 20 - 3 leaves 17 for the drawn tile,
        // and the spawned one costs nothing.
        TheHero().Hp->SetCurrent(20);
        auto curse = WithBonus("Curse", -3, 0);
        curse->IsSpawned = c.spawned;
        Place(curse, 0);
        BonusOnAcquire::OnAcquire(*curse);
        EXPECT_EQ(TheHero().CurrentHp(), c.hpAfter);
    }
}

TEST_F(AcquisitionAndShopRulesTest, GoldComesFromTheTileTheOtherBoardTilesAndPerksOnly)
{
    auto chest = Place(WithBonus("Chest", 0, 3), 0);
    Place(WithBonus("Idol", 0, 1), 1);
    GivePerk(Bonus(0, 2));
    Carry(WithBonus("Purse", 0, 5), 0);
    // 3 from the chest itself, 1 from the idol and 2 from the perk. The purse's 5 is left out: the
    // belt counts for health but not for gold.
    EXPECT_EQ(BonusOnAcquire::GoldAmount(*chest), 6);

    Dungeon().Gold = 0;
    BonusOnAcquire::ApplyBonus(*chest);
    EXPECT_EQ(Dungeon().Gold, 6);
    // The gold is added at once and not through a queued event, so callers can read the new amount
    // straight away.
    EXPECT_EQ(Timeline::Instance().QueuedEventCount(), 0);
}

TEST_F(AcquisitionAndShopRulesTest, NegativeGoldBonusIsRefused)
{
    auto cursed = WithBonus("Cursed", 0, -2);
    Dungeon().Gold = 5;
    BonusOnAcquire::ApplyBonus(*cursed);
    // The loss is ignored altogether: the gold stays at 5 and doesn't fall to 3.
    EXPECT_EQ(Dungeon().Gold, 5);
}

TEST_F(AcquisitionAndShopRulesTest, RerollsCostFiveThenTenThenFifteen)
{
    // 5 more for each reroll made, up to 15: after 4 rerolls the price would be 25 but stays at
    // 15.
    const int expected[] = {5, 10, 15, 15, 15};
    for (int rerolls = 0; rerolls < 5; ++rerolls)
    {
        SCOPED_TRACE(rerolls);
        Meta().ShopRerolls = rerolls;
        EXPECT_EQ(ShopUtil::RerollCost(), expected[rerolls]);
    }
}

TEST_F(AcquisitionAndShopRulesTest, ShopPriceFollowsRarityAndEveryPrestigeLevelUpToTheRuns)
{
    struct Case
    {
        int rarity;
        int price;
    };
    // A rarity outside 0 to 2 costs 5, above and below the range alike.
    for (const Case& c : {Case{0, 15}, Case{1, 25}, Case{2, 40}, Case{7, 5}, Case{-1, 5}})
    {
        SCOPED_TRACE(c.rarity);
        EXPECT_EQ(ShopUtil::CostForRarity(c.rarity), c.price);
    }
    auto tile = MakeTile<Item>("Sword");
    // The sword is in no pool and so costs the common 15. Level 2 adds 5 and level 8 adds nothing
    // further, so the surcharge does not grow with each level.
    for (const auto& [level, price] :
         {std::pair{0, 15}, std::pair{1, 15}, std::pair{2, 20}, std::pair{8, 20}})
    {
        SCOPED_TRACE(level);
        Meta().PrestigeLevel = level;
        EXPECT_EQ(ShopUtil::CostForTile(*tile), price);
    }
}

TEST_F(AcquisitionAndShopRulesTest, AShopPriceReadsTheTilesRarityFromTheCardPools)
{
    CardPools::LoadFromText("TileId,HeroClass,UnlockLevel,Rarity\n"
                            "Axe,neutral,0,2\n"
                            "Bow,warrior,0,1\n");
    // Level 0 has no surcharge, so the prices are those of the rarity alone.
    Meta().PrestigeLevel = 0;
    EXPECT_EQ(ShopUtil::CostForTile(*MakeTile<Item>("Axe")), 40);
    EXPECT_EQ(ShopUtil::CostForTile(*MakeTile<Item>("Bow")), 25);
    EXPECT_EQ(ShopUtil::CostForTile(*MakeTile<Item>("Rope")), 15) << "an unlisted tile is common";
    // The pools outlive the test, so its rows are taken out again for the tests that follow.
    CardPools::LoadFromText({});
}

TEST_F(AcquisitionAndShopRulesTest, ShopSeedAtTheTopOfTheRangeWrapsInsteadOfOverflowing)
{
    // At INT_MAX, adding anything positive overflows a signed int, which is undefined behaviour.
    // The dungeon index and the offset below both go into this case.
    Meta().Seed = INT_MAX;
    Meta().CurrentDungeonIndex = 8;
    const auto shop = ShopViewModel::CreateTileShop(ShopViewModel::REROLL_SEED_OFFSET + 3);
    ASSERT_NE(shop, nullptr);
    // Only an upper bound, because the stock depends on the pools loaded and may be smaller.
    EXPECT_LE(shop->Items.size(), static_cast<std::size_t>(ShopViewModel::STOCK_SIZE));
}

TEST_F(AcquisitionAndShopRulesTest, DraftOffersCopiesNeverTheTilesThemselves)
{
    // Copies are built through this lookup. Its builder ignores the id and returns a bare Item, so
    // the equal ids below show that the id is set while copying.
    TileFactory::SetBuilderLookup([](const std::string&) -> TileFactory::Builder
                                  { return [] { return std::make_shared<Item>(); }; });
    const std::vector<std::shared_ptr<Tile>> offered = {MakeTile<Item>("A"), MakeTile<Item>("B")};
    const DraftModel draft(offered);
    ASSERT_EQ(draft.Tiles.size(), 2u);
    for (std::size_t i = 0; i < offered.size(); ++i)
    {
        ASSERT_NE(draft.Tiles[i], nullptr);
        // Compares pointers: the draft must hold other objects, so that changing an offered card
        // can't change the original tile.
        EXPECT_NE(draft.Tiles[i], offered[i]);
        EXPECT_EQ(draft.Tiles[i]->Id, offered[i]->Id);
    }
}

} // namespace
} // namespace game::testing
