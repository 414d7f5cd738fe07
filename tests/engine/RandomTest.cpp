#include "engine/Random.h"

#include <gtest/gtest.h>

namespace
{
TEST(RandomTest, Placeholder) { EXPECT_EQ(engine::Random(1), engine::Random(1)); }
} // namespace
