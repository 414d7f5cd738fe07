#include "core/Stat.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace game
{
namespace
{

// A stat with any current value, even one above its effective maximum, as a loaded save or a
// lowered bonus can leave it.
Stat Make(int current, int max, int bonus)
{
    Stat stat(max);
    stat.SetBonusMax(std::max(bonus, current - max));
    stat.SetCurrent(current);
    stat.BonusMax = bonus;
    return stat;
}

struct OperationCase
{
    const char* name;
    int current, max, bonus;
    std::function<void(Stat&)> operation;
    int expectedCurrent;
    int expectedMax;
    // Every raise passes the current value after the change.
    std::vector<int> expectedRaises;
};

class StatOperationTest : public ::testing::TestWithParam<OperationCase>
{
};

TEST_P(StatOperationTest, ChangesAndRaisesExactlyAsFixed)
{
    const OperationCase& c = GetParam();
    Stat stat = Make(c.current, c.max, c.bonus);
    ASSERT_EQ(stat.Current(), c.current);
    std::vector<int> raises;
    stat.Updated.Subscribe([&](int value) { raises.push_back(value); });

    c.operation(stat);

    EXPECT_EQ(stat.Current(), c.expectedCurrent);
    EXPECT_EQ(stat.Max(), c.expectedMax);
    EXPECT_EQ(raises, c.expectedRaises);
}

INSTANTIATE_TEST_SUITE_P(
    Operations, StatOperationTest,
    ::testing::Values(
        OperationCase{
            "UpdateUpToTheMaximum", 5, 10, 0, [](Stat& s) { s.Update(10); }, 10, 10, {10, 10, 10}},
        OperationCase{
            "UpdateDownToZero", 5, 10, 0, [](Stat& s) { s.Update(-20); }, 0, 10, {0, 0, 0}},
        OperationCase{
            "UpdateWithinBounds", 5, 10, 2, [](Stat& s) { s.Update(6); }, 11, 12, {11, 11, 11}},
        OperationCase{"UpdateNearTheIntLimitSaturates",
                      5,
                      std::numeric_limits<int>::max(),
                      0,
                      [](Stat& s) { s.Update(std::numeric_limits<int>::max()); },
                      std::numeric_limits<int>::max(),
                      std::numeric_limits<int>::max(),
                      {std::numeric_limits<int>::max(), std::numeric_limits<int>::max(),
                       std::numeric_limits<int>::max()}},
        OperationCase{"SetClampsBelowZero", 5, 10, 0, [](Stat& s) { s.Set(-3); }, 0, 10, {0}},
        OperationCase{
            "SetClampsToTheEffectiveMaximum", 5, 10, 3, [](Stat& s) { s.Set(99); }, 13, 13, {13}},
        OperationCase{"SetWithANegativeMaximumEndsThere",
                      0,
                      10,
                      -15,
                      [](Stat& s) { s.Set(4); },
                      -5,
                      -5,
                      {-5}},
        OperationCase{
            "CurrentWriteIsSet", 5, 10, 0, [](Stat& s) { s.SetCurrent(12); }, 10, 10, {10}},
        OperationCase{"SetToMax", 2, 10, 1, [](Stat& s) { s.SetToMax(); }, 11, 11, {11, 11}},
        OperationCase{"SetBonusMaxLowersCurrent",
                      10,
                      10,
                      0,
                      [](Stat& s) { s.SetBonusMax(-4); },
                      6,
                      6,
                      {6, 6}},
        OperationCase{"SetBonusMaxRaisesOnlyTheMaximum",
                      10,
                      10,
                      0,
                      [](Stat& s) { s.SetBonusMax(5); },
                      10,
                      15,
                      {10, 10}},
        OperationCase{"UpdateBonusMaxLeavesCurrentAboveTheMaximum",
                      12,
                      10,
                      3,
                      [](Stat& s) { s.UpdateBonusMax(-3); },
                      12,
                      10,
                      {12}},
        OperationCase{"UpdateMaxClampsToTheBaseNotTheEffectiveMaximum",
                      12,
                      10,
                      3,
                      [](Stat& s) { s.UpdateMax(10); },
                      10,
                      13,
                      {10}},
        OperationCase{
            "UpdateMaxAboveCurrentKeepsIt", 4, 10, 0, [](Stat& s) { s.UpdateMax(8); }, 4, 8, {4}},
        OperationCase{
            "MaxWriteNeitherClampsNorRaises", 9, 10, 0, [](Stat& s) { s.SetMax(3); }, 9, 3, {}},
        OperationCase{"NotifyUpdate", 7, 10, 0, [](Stat& s) { s.NotifyUpdate(); }, 7, 10, {7}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StatTest, ConstructionClampsAndEmptyStatsStartAtZero)
{
    EXPECT_EQ(Stat(12, 10).Current(), 10);
    EXPECT_EQ(Stat(-1, 10).Current(), 0);
    EXPECT_EQ(Stat(10).Current(), 10);
    const Stat empty = Stat::EmptyStatWithMax(8);
    EXPECT_EQ(empty.Current(), 0);
    EXPECT_EQ(empty.Max(), 8);
}

TEST(StatTest, PercentageAndIsMaxUseTheEffectiveMaximum)
{
    Stat stat(5, 10);
    stat.BonusMax = 10;
    EXPECT_FLOAT_EQ(stat.Percentage(), 0.25f);
    EXPECT_FALSE(stat.IsMax());
    stat.SetToMax();
    EXPECT_TRUE(stat.IsMax());
    EXPECT_EQ(Stat::EmptyStatWithMax(0).Percentage(), 0.0f);
}

TEST(StatTest, ACopyFoldsTheBonusIntoItsMaximumAndHasNoSubscribers)
{
    Stat original = Make(12, 10, 3);
    int originalRaises = 0;
    original.Updated.Subscribe([&](int) { ++originalRaises; });

    Stat copy = original.Copy();
    copy.NotifyUpdate();

    EXPECT_EQ(copy.Current(), 12);
    EXPECT_EQ(copy.Max(), 13);
    EXPECT_EQ(copy.BonusMax, 0);
    EXPECT_EQ(originalRaises, 0);
}

} // namespace
} // namespace game
