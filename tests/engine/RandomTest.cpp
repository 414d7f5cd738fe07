/*
 * Pins down a seeded random generator: exact sequences for given seeds, the bounds of each kind of
 * draw, and saving and restoring its state. Tests that compare two generators start them from the
 * same seed or state and then draw in step, so one extra draw on either side shows up as a
 * difference. Upper bounds are exclusive throughout. Bad arguments and bad saved states are
 * expected to throw, each with its own exception type.
 */
#include "engine/Random.h"

#include <climits>
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace engine
{
namespace
{

// The sequences a seed gives are part of every saved run and of the daily challenge: they must
// never change between compilers, platforms or versions of the game.
TEST(RandomTest, GoldenSequencesNeverChange)
{
    Random plain(12345);
    std::vector<std::int32_t> draws;
    for (int i = 0; i < 6; ++i)
    {
        draws.push_back(plain.Next());
    }
    EXPECT_EQ(draws, (std::vector<std::int32_t>{1157259134, 1249160508, 1027688926, 2021254780,
                                                633901418, 251987081}));

    // A negative seed is allowed and has a fixed sequence of its own.
    Random bounded(-7);
    draws.clear();
    for (int i = 0; i < 8; ++i)
    {
        draws.push_back(bounded.Next(10));
    }
    EXPECT_EQ(draws, (std::vector<std::int32_t>{3, 3, 1, 3, 3, 4, 8, 5}));

    Random ranged(0);
    draws.clear();
    for (int i = 0; i < 6; ++i)
    {
        draws.push_back(ranged.Next(-100, 100));
    }
    EXPECT_EQ(draws, (std::vector<std::int32_t>{74, 20, 33, 53, -28, -25}));

    // The double has its own fixed value, because its conversion could change while the integer
    // draws stay the same.
    EXPECT_DOUBLE_EQ(Random(2026).NextDouble(), 0.24032386329426103);
}

TEST(RandomTest, DrawsStayInsideTheirBounds)
{
    Random random(99);
    for (int i = 0; i < 10'000; ++i)
    {
        const std::int32_t any = random.Next();
        ASSERT_GE(any, 0);
        ASSERT_LT(any, INT32_MAX);
        const std::int32_t below = random.Next(7);
        ASSERT_GE(below, 0);
        ASSERT_LT(below, 7);
        // The lower bound is included and the upper is not, so this draws one of seven values from
        // -3 to 3.
        const std::int32_t ranged = random.Next(-3, 4);
        ASSERT_GE(ranged, -3);
        ASSERT_LT(ranged, 4);
        const double unit = random.NextDouble();
        ASSERT_GE(unit, 0.0);
        ASSERT_LT(unit, 1.0);
    }
    // The widest range does not overflow.
    const std::int32_t wide = random.Next(INT32_MIN, INT32_MAX);
    EXPECT_LT(wide, INT32_MAX);
}

TEST(RandomTest, EmptyRangesAnswerTheirLowerBoundAndBadOnesThrow)
{
    Random random(1);
    // A limit of 0 leaves nothing to choose and answers 0 rather than throwing, while a negative
    // limit or a lower bound above the upper one is an error.
    EXPECT_EQ(random.Next(0), 0);
    EXPECT_EQ(random.Next(1), 0);
    EXPECT_EQ(random.Next(5, 5), 5);
    EXPECT_EQ(random.Next(5, 6), 5);
    EXPECT_THROW(random.Next(-1), std::invalid_argument);
    EXPECT_THROW(random.Next(3, 2), std::invalid_argument);
}

TEST(RandomTest, AnEmptyRangeDrawsNothingFromTheSequence)
{
    Random a(5);
    Random b(5);
    a.Next(1);
    a.Next(4, 4);
    // Ranges with one value or none have a fixed answer and must not advance the generator. Had
    // either call used a draw, a would now be ahead of b.
    EXPECT_EQ(a.Next(), b.Next());
}

TEST(RandomTest, SavedStateResumesTheSequenceExactly)
{
    Random random(31337);
    // Moves the generator away from its seed, so that a restore which merely seeded again would
    // fail.
    for (int i = 0; i < 17; ++i)
    {
        random.Next(100);
    }
    const std::vector<std::uint8_t> state = random.SaveState();
    ASSERT_EQ(state.size(), Random::STATE_SIZE);
    Random restored = Random::LoadState(state);
    EXPECT_EQ(restored, random);
    for (int i = 0; i < 50; ++i)
    {
        ASSERT_EQ(restored.Next(), random.Next());
    }
}

TEST(RandomTest, TruncatedForeignOrUnknownStatesAreRefused)
{
    // Each bad state below starts from this valid one and breaks a single rule, so a refusal can
    // be traced to that rule.
    const std::vector<std::uint8_t> good = Random(4).SaveState();
    struct Case
    {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<Case> cases;
    cases.push_back({"empty", {}});
    cases.push_back({"truncated", std::vector<std::uint8_t>(good.begin(), good.end() - 1)});
    std::vector<std::uint8_t> longer = good;
    longer.push_back(0);
    cases.push_back({"too long", longer});
    std::vector<std::uint8_t> foreign = good;
    foreign[0] = 'X';
    cases.push_back({"foreign signature", foreign});
    std::vector<std::uint8_t> future = good;
    future[4] = 2;
    cases.push_back({"unknown version", future});
    // Keeps the first five bytes, the signature and the version at index 4, and fills up to the
    // full size with zeros. Size and header are then valid, and only the state itself can be the
    // reason to refuse.
    std::vector<std::uint8_t> zero(good.begin(), good.begin() + 5);
    zero.resize(Random::STATE_SIZE, 0);
    cases.push_back({"all-zero state", zero});

    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(Random::LoadState(c.bytes), RandomStateError);
    }
}

TEST(RandomTest, UnseededGeneratorsDiffer)
{
    // Two draws of 2^31 values colliding twice in a row would point at a fixed seed.
    Random a = Random::Unseeded();
    Random b = Random::Unseeded();
    // The second pair is drawn only when the first pair matched, so one chance match does not fail
    // the test.
    EXPECT_FALSE(a.Next() == b.Next() && a.Next() == b.Next());
}

} // namespace
} // namespace engine
