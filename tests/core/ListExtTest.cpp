/*
 * Pins the exact draws and swaps of the list shuffle by replaying them from the same seed, then
 * covers lists too short to shuffle and calls without a generator.
 */
#include "core/ListExt.h"

#include "engine/Random.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace game
{
namespace
{

TEST(ListExtTest, ShufflesFromTheBackWithOneShrinkingDrawPerPlace)
{
    for (int seed : {1, 7, 2024, -5})
    {
        SCOPED_TRACE(seed);
        engine::Random random(seed);
        std::vector<char> list{'a', 'b', 'c', 'd'};
        ListExt::Shuffle(list, &random);

        // The same draws made by hand: Next(4), Next(3), Next(2), each swapped with the last
        // place not yet fixed.
        engine::Random replay(seed);
        std::vector<char> expected{'a', 'b', 'c', 'd'};
        const int k4 = replay.Next(4);
        // If k4 is 1, a b c d becomes a d c b and the last place is fixed. A k3 of 0 then gives c
        // d a b, and the final draw settles the first two places.
        std::swap(expected[static_cast<std::size_t>(k4)], expected[3]);
        const int k3 = replay.Next(3);
        std::swap(expected[static_cast<std::size_t>(k3)], expected[2]);
        const int k2 = replay.Next(2);
        std::swap(expected[static_cast<std::size_t>(k2)], expected[1]);

        EXPECT_EQ(list, expected);
        EXPECT_EQ(random, replay) << "exactly three draws were made";
    }
}

TEST(ListExtTest, ListsOfNoneOrOneElementAskNothing)
{
    for (std::size_t size : {0u, 1u})
    {
        SCOPED_TRACE(size);
        engine::Random random(3);
        std::vector<int> list(size, 42);
        ListExt::Shuffle(list, &random);
        // Comparing with a fresh generator of the same seed proves that no number was drawn.
        EXPECT_EQ(random, engine::Random(3));
        EXPECT_EQ(list, std::vector<int>(size, 42));
    }
}

TEST(ListExtTest, WithoutAGeneratorItStillPermutes)
{
    std::vector<int> list{1, 2, 3, 4, 5, 6};
    ListExt::Shuffle(list);
    // The order cannot be predicted without a seed, so sorting a copy checks that no element was
    // lost or doubled.
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

} // namespace
} // namespace game
