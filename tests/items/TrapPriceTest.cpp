#include "core/Stat.h"
#include "effects/base/providers/StringLiteral.h"
#include "effects/items/board/ReplaceTileWith.h"
#include "effects/items/forms/Trap.h"
#include "model/Board.h"
#include "model/Item.h"
#include "model/ItemType.h"
#include "tests/items/ItemFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace game::testing
{
namespace
{

// A trap set off by a monster put into its row is for sale again, price and all.
class TrapPriceTest : public ItemFixture
{
protected:
    void SetUp() override
    {
        ItemFixture::SetUp();
        standIns["Snare"] = []
        {
            auto item = std::make_shared<Item>();
            item->ItemType = ItemType::Trap;
            item->isTrap = true;
            item->SkipInventory = true;
            item->Cost = 2;
            // A single use is the whole durability, so one point restored makes the trap full.
            item->Durability = std::make_unique<Stat>(1);
            item->AddEffect(std::make_shared<Trap>());
            return item;
        };
    }

    // Works only for a tile whose first effect is a Trap, as the Snare's is; the cast is not
    // checked.
    Trap& TrapOf(Tile& tile)
    {
        return *std::dynamic_pointer_cast<Trap>(tile.EffectsReadOnly().front());
    }
};

TEST_F(TrapPriceTest, AFiredTrapShowsItsPriceAgain)
{
    // The bottom row holds everything up: nothing falls.
    auto snare = PlaceNew("Snare", 3);
    PlaceNew("Sword", 4);
    PlaceNew("Sword", 6);
    PlaceNew("Sword", 7);
    MonsterAt("Ogre", 8);
    snare->AsItem()->Durability->Update(1);
    // The notification is what arms the trap, so it must follow the durability change.
    Effect::NotifyOnDurabilityRestored(snare->AsItem());
    ASSERT_TRUE(TrapOf(*snare).IsArmed);
    ASSERT_TRUE(snare->HideGoldCost);

    auto replace = std::make_shared<ReplaceTileWith>(std::make_shared<StringLiteral>("Rat"));
    Make("Spark")->AddEffect(replace);
    // Cell 4 lies in the Snare's row, so the Rat appearing there springs it.
    replace->Apply(TheBoard().Tiles[4].get());
    Settle();

    ASSERT_EQ(BoardIds(), "- - - Snare Rat - Sword Sword Ogre");
    EXPECT_FALSE(TrapOf(*snare).IsArmed) << "the newcomer set it off";
    EXPECT_TRUE(snare->IsAcquireable);
    EXPECT_FALSE(snare->HideGoldCost) << "an unarmed trap is bought at its shown price";
}

} // namespace
} // namespace game::testing
