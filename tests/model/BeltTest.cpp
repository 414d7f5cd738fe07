#include "model/Belt.h"

#include "model/Minion.h"
#include "model/Tile.h"
#include "tests/support/RunFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <vector>

namespace game
{
namespace
{

using ::testing::ElementsAre;
using testing::MakeTile;
using testing::SpyEffect;

class BeltTest : public testing::RunFixture
{
};

TEST_F(BeltTest, TilesGoToTheFirstFreeSlotAndKeepTheirSlots)
{
    auto a = Carry(MakeTile("A"), 0);
    auto c = Carry(MakeTile("C"), 2);
    EXPECT_EQ(TheBelt().FindFirstEmptySlot(), 1);
    EXPECT_THAT(TheBelt().SafeNonNullTiles(), ElementsAre(a, c));
    Carry(MakeTile("B"), 1);
    Carry(MakeTile("D"), 3);
    EXPECT_EQ(TheBelt().FindFirstEmptySlot(), -1);
    EXPECT_EQ(TheBelt().IndexOfTile(c.get()), 2);
    EXPECT_THROW(TheBelt().SetTileAt(4, MakeTile()), std::out_of_range);
    EXPECT_THROW(TheBelt().TileAt(-1), std::out_of_range);
}

TEST_F(BeltTest, SelectionKeepsEachTileOnceInSelectionOrder)
{
    auto a = Carry(MakeTile("A"), 0);
    auto b = Carry(MakeTile<Minion>("B"), 1);
    TheBelt().SelectTile(a, true);
    TheBelt().SelectTile(a, true);
    TheBelt().SelectTile(b, true);
    TheBelt().SelectTile(a, false);
    TheBelt().SelectTile(a, true);
    EXPECT_THAT(TheBelt().SelectedTiles(), ElementsAre(b, a));
    EXPECT_THAT(TheBelt().SelectedMinions(), ElementsAre(b));
    TheBelt().SelectTile(MakeTile("Never"), false);
    EXPECT_EQ(TheBelt().SafeActiveTiles().size(), 2u);
}

TEST_F(BeltTest, OtherTilesAreEveryPresentTileButTheException)
{
    auto a = Carry(MakeTile("A"), 0);
    auto b = Carry(MakeTile("B"), 3);
    std::vector<Tile*> visited;
    TheBelt().DoForOtherTiles(a.get(), [&](const auto& tile) { visited.push_back(tile.get()); });
    EXPECT_THAT(visited, ElementsAre(b.get()));
    visited.clear();
    TheBelt().DoForOtherTiles(MakeTile().get(),
                              [&](const auto& tile) { visited.push_back(tile.get()); });
    EXPECT_THAT(visited, ElementsAre(a.get(), b.get()));
    TheBelt().DoForOtherTiles(nullptr, {});
}

TEST_F(BeltTest, ActivationChangesReachTheBeltEffectsWithoutListeners)
{
    auto a = Carry(MakeTile("A"), 0);
    auto b = Carry(MakeTile("B"), 2);
    std::vector<Tile*> heard;
    auto listener = std::make_shared<SpyEffect>("listener", nullptr);
    listener->OnTileActivationChange = [&](Tile* tile) { heard.push_back(tile); };
    b->AddEffect(listener);

    a->ActivateEffects();
    EXPECT_TRUE(heard.empty()) << "an effect-less tile tells nobody through its effects";
    auto activating = std::make_shared<SpyEffect>("activating", nullptr);
    a->AddEffect(activating);
    a->ActivateEffects();
    EXPECT_THAT(heard, ElementsAre(a.get()));
}

} // namespace
} // namespace game
