#include "model/Buff.h"
#include "model/Item.h"
#include "tests/support/RunFixture.h"
#include "tests/support/Sanitizers.h"

#include <cstddef>
#include <gtest/gtest.h>
#include <malloc.h>
#include <memory>
#include <string>

namespace game
{
namespace
{

std::size_t HeapInUse()
{
    return mallinfo2().uordblks;
}

class RunMemoryTest : public testing::RunFixture
{
};

// A run in full swing must stay small: the whole state is snapshotted and saved often, and
// phones were its first home.
TEST_F(RunMemoryTest, AFullRunStaysUnderOneMegabyte)
{
    if (testing::UNDER_SANITIZER)
    {
        GTEST_SKIP() << "sanitizers replace the allocator";
    }
    const std::size_t before = HeapInUse();
    for (int cell = 0; cell < 9; ++cell)
    {
        Place(testing::MakeTile<Item>("BoardItem" + std::to_string(cell)), cell);
    }
    for (int slot = 0; slot < 4; ++slot)
    {
        Carry(testing::MakeTile<Item>("BeltItem" + std::to_string(slot)), slot);
    }
    for (int card = 0; card < 40; ++card)
    {
        Dungeon().DungeonDeck.AddCard(testing::MakeTile<Item>("DeckItem" + std::to_string(card)));
    }
    for (int buff = 0; buff < 20; ++buff)
    {
        auto held = std::make_shared<Buff>();
        held->Id = "TestBuff" + std::to_string(buff);
        TheHero().ApplyBuff(held);
    }
    const std::size_t used = HeapInUse() - before;
    RecordProperty("run_bytes", static_cast<int>(used));
    EXPECT_LT(used, 1024u * 1024u);
    EXPECT_EQ(TheHero().Buffs().Size(), 20u);
}

} // namespace
} // namespace game
