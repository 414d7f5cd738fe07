/*
 * Checks prices and gold: effects that change a tile's cost, and effects that pay out when a tile
 * is acquired, discarded or used. Prices are asked for through AdjustedCost, which takes account
 * of the tile's own effects, run-wide effects and curses on the board. Gold is read from the
 * dungeon state after the effect or rule has been applied directly, without settling any steps.
 */
#include "core/Timeline.h"
#include "effects/items/gold/CostReduction.h"
#include "effects/items/gold/GainCoinsOnUse.h"
#include "effects/items/gold/GainCoinsWhenAcquired.h"
#include "effects/items/gold/GainGold.h"
#include "effects/items/gold/ModifyCost.h"
#include "effects/items/gold/ModifyGoldFromDiscarding.h"
#include "model/CurrentRun.h"
#include "model/GameState.h"
#include "rules/BonusOnAcquire.h"
#include "rules/HeroUtil.h"
#include "tests/content/ActionTestSupport.h"
#include "tests/content/RecordingViews.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

// Owns the recording views, so what a test's effects show on screen can be read back from the
// journal.
class GoldAndCostTest : public RunFixture
{
protected:
    std::shared_ptr<Item> PricedItem(const std::string& id, int cost,
                                     std::initializer_list<std::shared_ptr<Effect>> effects = {})
    {
        auto item = ItemWith(id, ItemType::Other, effects);
        item->Cost = cost;
        return item;
    }

    RecordingViews views;
};

// 3 - 5 would be -2 and is held at 0. The sword beside it keeps its price of 4.
TEST_F(GoldAndCostTest, ACostReductionLowersItsOwnTileOnlyAndNeverBelowZero)
{
    auto cheap = Place(PricedItem("Charm", 3, {std::make_shared<CostReduction>(5)}), 0);
    auto other = Place(PricedItem("Sword", 4), 1);
    EXPECT_EQ(cheap->AdjustedCost(), 0);
    EXPECT_EQ(other->AdjustedCost(), 4);
}

TEST_F(GoldAndCostTest, ARunWideReductionLowersEveryPrice)
{
    Meta().AddGlobalEffect(std::make_shared<CostReduction>(1));
    auto item = Place(PricedItem("Sword", 4), 1);
    EXPECT_EQ(item->AdjustedCost(), 3);
}

// The default ModifyCost adds 1 to a tile that is no curse, 4 to 5, and leaves another curse at 2.
TEST_F(GoldAndCostTest, ACurseOnTheBoardRaisesEveryOtherPriceDuringADungeon)
{
    auto curse = Place(PricedItem("Greed", 0, {std::make_shared<ModifyCost>()}), 0);
    curse->IsCurse = true;
    auto item = Place(PricedItem("Sword", 4), 1);
    auto otherCurse = Place(PricedItem("Gloom", 2), 2);
    otherCurse->IsCurse = true;
    EXPECT_EQ(item->AdjustedCost(), 5);
    EXPECT_EQ(otherCurse->AdjustedCost(), 2);

    ModifyCost outside;
    // The board prices must be read before this, since the increase depends on a dungeon being in
    // progress. Without one the cost of 4 comes back unchanged.
    CurrentRun::ClearDungeonState();
    EXPECT_EQ(outside.ModifyCostFunc(4, item.get()), 4);
}

// The purse lies on the board while the sword is acquired and must stay silent; it pays its 3 only
// for itself.
TEST_F(GoldAndCostTest, OnlyTakingItsOwnTileGivesTheAcquireGold)
{
    auto purse = Place(PricedItem("Purse", 0, {std::make_shared<GainCoinsWhenAcquired>(3)}), 0);
    auto sword = Place(PricedItem("Sword", 0), 1);
    BonusOnAcquire::ApplyBonus(*sword);
    EXPECT_EQ(Dungeon().Gold, 0);
    BonusOnAcquire::ApplyBonus(*purse);
    EXPECT_EQ(Dungeon().Gold, 3);
    EXPECT_EQ(purse->EffectsReadOnly()[0]->PrimaryAttributeString(), "+3");
}

// A plain discard is worth 1, as the case with no change shows; the bonus makes 1 + 2 = 3, and 1 -
// 99 stops at 0.
TEST_F(GoldAndCostTest, DiscardGoldIsAdjustedAndNeverNegative)
{
    struct Case
    {
        const char* name;
        int amount;
        int gold;
    };
    for (const Case& c :
         {Case{"a big loss", -99, 0}, Case{"no change", 0, 1}, Case{"a bonus", 2, 3}})
    {
        SCOPED_TRACE(c.name);
        auto tile = PricedItem("Junk", 0, {std::make_shared<ModifyGoldFromDiscarding>(c.amount)});
        EXPECT_EQ(HeroUtil::GoldFromDiscard(tile.get()), c.gold);
    }
}

// The number changes from 2 to 5 after the effect is built, and 5 is paid. The second GainGold has
// a fixed amount and no tile, and adds 1.
TEST_F(GoldAndCostTest, GoldFromAProviderIsReadAtTheMomentOfUse)
{
    auto number = std::make_shared<SettableNumber>(2);
    auto gain = std::make_shared<GainGold>(number);
    auto tile = AbilityWith("Coin", {gain});
    number->value = 5;
    gain->Apply();
    EXPECT_EQ(Dungeon().Gold, 5);
    GainGold(1).Apply();
    EXPECT_EQ(Dungeon().Gold, 6);
}

TEST_F(GoldAndCostTest, CoinsOnUseRiseFromTheCardAndTheGoldFollowsOnTheTimeline)
{
    auto gain = std::make_shared<GainCoinsOnUse>(2);
    auto tile = AbilityWith("Purse", {gain});
    gain->Apply();
    EXPECT_EQ(Dungeon().Gold, 2);
    // The whole journal is compared, so a second animation or a wrong source tile would fail too.
    EXPECT_EQ(views.journal, std::vector<std::string>{"spin 2 coin from Purse"});
    EXPECT_EQ(gain->PrimaryAttributeString(), "+2");
}

} // namespace
} // namespace game::testing
