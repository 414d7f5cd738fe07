/*
 * Checks the offsets that punches and shakes swing through by calling the static key makers
 * directly, without a scene or frames. Where the number of keys is checked it is duration times
 * vibrato, and the final key is zero so that the motion ends at rest. Shakes draw from a seeded
 * generator, which makes their keys repeatable.
 */
#include "engine/tween/OffsetTween.h"

#include "engine/Random.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace
{

using engine::OffsetTween;
using engine::Vec3;

TEST(OffsetTweenTest, PunchesSwingOutAndBackSmallerEachTime)
{
    struct Case
    {
        const char* name;
        double duration;
        int vibrato;
        float elasticity;
        std::vector<float> expectedX;
    };
    // With 4 keys the strength of 3 fades by a third per key: 3, 2, 1, 0. The second key points
    // the other way and is scaled by the elasticity, so 0.5 turns its 2 into -1. A duration of 0.2
    // at vibrato 10 leaves 2 keys, the full swing and the rest.
    const Case cases[] = {
        {"too short to vibrate swings out and back", 0.2, 10, 1.0f, {3.0f, 0.0f}},
        {"elastic swings past rest", 1.0, 4, 1.0f, {3.0f, -2.0f, 1.0f, 0.0f}},
        {"half elastic swings half as far past", 1.0, 4, 0.5f, {3.0f, -1.0f, 1.0f, 0.0f}},
        {"rigid never passes rest", 1.0, 4, 0.0f, {3.0f, 0.0f, 1.0f, 0.0f}},
        {"elasticity is at most 1", 1.0, 4, 7.0f, {3.0f, -2.0f, 1.0f, 0.0f}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::vector<Vec3> keys =
            OffsetTween::PunchKeys({3.0f, 0.0f, 0.0f}, c.duration, c.vibrato, c.elasticity);
        ASSERT_EQ(keys.size(), c.expectedX.size());
        for (std::size_t i = 0; i < keys.size(); ++i)
        {
            EXPECT_NEAR(keys[i].x, c.expectedX[i], 1e-5f) << "key " << i;
        }
    }
}

TEST(OffsetTweenTest, ShakesAlternateDirectionAndFade)
{
    engine::Random random(11);
    const std::vector<Vec3> keys =
        OffsetTween::ShakeKeys(random, {50.0f, 50.0f, 0.0f}, 1.0, 10, 0.0f, true);
    ASSERT_EQ(keys.size(), 10u);
    EXPECT_EQ(keys.back(), (Vec3{}));
    // The last key is zero and stays out of the loop, as its length would make the cosine below
    // divide by zero.
    for (std::size_t i = 0; i + 1 < keys.size(); ++i)
    {
        // The strength is a reach per axis, so (50, 50, 0) gives a first jump of length 50, not
        // 70.7. Key 3 has length 50 * (1 - 3/9) = 33.3.
        const float expectedLength = 50.0f * (1.0f - static_cast<float>(i) / 9.0f);
        EXPECT_NEAR(keys[i].Length(), expectedLength, 1e-3f) << "key " << i;
        if (i > 0)
        {
            // Without randomness each jump heads exactly opposite the last.
            const float cosine =
                Vec3::Dot(keys[i], keys[i - 1]) / (keys[i].Length() * keys[i - 1].Length());
            EXPECT_NEAR(cosine, -1.0f, 1e-4f) << "key " << i;
        }
    }

    // The first generator has moved on, so the repeat needs a new one with the same seed.
    engine::Random again(11);
    EXPECT_EQ(keys, OffsetTween::ShakeKeys(again, {50.0f, 50.0f, 0.0f}, 1.0, 10, 0.0f, true));

    engine::Random steady(5);
    const std::vector<Vec3> unfaded =
        OffsetTween::ShakeKeys(steady, {0.0f, 0.0f, 8.0f}, 0.5, 10, 90.0f, false);
    for (std::size_t i = 0; i + 1 < unfaded.size(); ++i)
    {
        EXPECT_GE(std::fabs(unfaded[i].z), 4.0f);
        EXPECT_LE(std::fabs(unfaded[i].z), 8.0f);
        if (i > 0)
        {
            EXPECT_LT(unfaded[i].z * unfaded[i - 1].z, 0.0f) << "depth swings side to side";
        }
    }
}

} // namespace
