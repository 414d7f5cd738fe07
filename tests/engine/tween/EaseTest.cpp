/*
 * Checks easing curves against precomputed values, and then against properties that need no table:
 * fixed end points, and the mirror relation between In and Out curves. One table of curves feeds
 * both the sample and the end point tests. Further tests pass the optional shape parameters of
 * Back, Elastic and Flash curves.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <gtest/gtest.h>
#include <string>

namespace
{

using engine::Ease;
using engine::EaseValue;

// Two times in the first half, the midpoint and one in the second half, so both branches of the
// InOut curves are reached.
constexpr std::array<float, 4> SAMPLE_TIMES = {0.15f, 0.35f, 0.5f, 0.8f};

struct Curve
{
    // Each expected value belongs to the sample time at the same index, so the two arrays must
    // change together.
    Ease ease;
    std::array<float, 4> expected;
};

// Values worked out from each curve's formula at the sample times, with the usual parameters
// (Back overshoot 1.70158, Elastic amplitude 1 and period 0.3, or 0.45 for InOut).
const Curve CURVES[] = {
    {Ease::Linear, {0.150000f, 0.350000f, 0.500000f, 0.800000f}},
    {Ease::InSine, {0.027630f, 0.147360f, 0.292893f, 0.690983f}},
    {Ease::OutSine, {0.233445f, 0.522499f, 0.707107f, 0.951057f}},
    {Ease::InOutSine, {0.054497f, 0.273005f, 0.500000f, 0.904508f}},
    {Ease::InQuad, {0.022500f, 0.122500f, 0.250000f, 0.640000f}},
    {Ease::OutQuad, {0.277500f, 0.577500f, 0.750000f, 0.960000f}},
    {Ease::InOutQuad, {0.045000f, 0.245000f, 0.500000f, 0.920000f}},
    {Ease::InCubic, {0.003375f, 0.042875f, 0.125000f, 0.512000f}},
    {Ease::OutCubic, {0.385875f, 0.725375f, 0.875000f, 0.992000f}},
    {Ease::InOutCubic, {0.013500f, 0.171500f, 0.500000f, 0.968000f}},
    {Ease::InQuart, {0.000506f, 0.015006f, 0.062500f, 0.409600f}},
    {Ease::OutQuart, {0.477994f, 0.821494f, 0.937500f, 0.998400f}},
    {Ease::InOutQuart, {0.004050f, 0.120050f, 0.500000f, 0.987200f}},
    {Ease::InQuint, {0.000076f, 0.005252f, 0.031250f, 0.327680f}},
    {Ease::OutQuint, {0.556295f, 0.883971f, 0.968750f, 0.999680f}},
    {Ease::InOutQuint, {0.001215f, 0.084035f, 0.500000f, 0.994880f}},
    {Ease::InExpo, {0.002762f, 0.011049f, 0.031250f, 0.250000f}},
    {Ease::OutExpo, {0.646447f, 0.911612f, 0.968750f, 0.996094f}},
    {Ease::InOutExpo, {0.003906f, 0.062500f, 0.500000f, 0.992188f}},
    {Ease::InCirc, {0.011314f, 0.063250f, 0.133975f, 0.400000f}},
    {Ease::OutCirc, {0.526783f, 0.759934f, 0.866025f, 0.979796f}},
    {Ease::InOutCirc, {0.023030f, 0.142929f, 0.500000f, 0.958258f}},
    {Ease::InElastic, {0.001381f, 0.005524f, -0.015625f, -0.125000f}},
    {Ease::OutElastic, {1.353553f, 0.955806f, 1.015625f, 1.001953f}},
    {Ease::InOutElastic, {-0.003671f, -0.031250f, 0.500000f, 1.003906f}},
    {Ease::InBack, {-0.029168f, -0.092613f, -0.087698f, 0.294198f}},
    {Ease::OutBack, {0.570284f, 0.976996f, 1.087697f, 1.046451f}},
    {Ease::InOutBack, {-0.068240f, -0.019226f, 0.500000f, 1.092556f}},
    {Ease::InBounce, {0.054844f, 0.167344f, 0.234375f, 0.697500f}},
    {Ease::OutBounce, {0.170156f, 0.926406f, 0.765625f, 0.940000f}},
    {Ease::InOutBounce, {0.034687f, 0.159687f, 0.500000f, 0.886250f}},
};

// Failures show the enum's number, so finding the curve means counting through the enum.
std::string NameOf(Ease ease)
{
    return "ease #" + std::to_string(static_cast<int>(ease));
}

TEST(EaseTest, CurvesMatchTheirFormulasAtSamplePoints)
{
    for (const Curve& curve : CURVES)
    {
        SCOPED_TRACE(NameOf(curve.ease));
        for (std::size_t i = 0; i < SAMPLE_TIMES.size(); ++i)
        {
            SCOPED_TRACE("t = " + std::to_string(SAMPLE_TIMES[i]));
            EXPECT_NEAR(EaseValue(curve.ease, SAMPLE_TIMES[i]), curve.expected[i], 2e-5f);
        }
    }
}

// Flash curves are not in the table, since with an even number of legs they end at 0. The tight
// tolerance matters for the Expo curves: 2^(10(t - 1)) gives about 0.00098 at t = 0, so the bare
// formula would fail.
TEST(EaseTest, EveryTravellingCurveStartsAtZeroAndEndsAtOne)
{
    for (const Curve& curve : CURVES)
    {
        SCOPED_TRACE(NameOf(curve.ease));
        EXPECT_NEAR(EaseValue(curve.ease, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(EaseValue(curve.ease, 1.0f), 1.0f, 1e-6f);
    }
}

// An Out curve is its In curve played backward and upside down; a wrong sign or a swapped
// pair shows here at every point, not only at the samples above.
TEST(EaseTest, OutCurvesMirrorTheirInCurves)
{
    const std::pair<Ease, Ease> pairs[] = {
        {Ease::InSine, Ease::OutSine},   {Ease::InQuad, Ease::OutQuad},
        {Ease::InCubic, Ease::OutCubic}, {Ease::InQuart, Ease::OutQuart},
        {Ease::InQuint, Ease::OutQuint}, {Ease::InExpo, Ease::OutExpo},
        {Ease::InCirc, Ease::OutCirc},   {Ease::InElastic, Ease::OutElastic},
        {Ease::InBack, Ease::OutBack},   {Ease::InBounce, Ease::OutBounce},
    };
    for (const auto& [in, out] : pairs)
    {
        SCOPED_TRACE(NameOf(in));
        // The step is 1/16, which a float holds exactly, so the sum reaches 1 without drift and
        // the end point is tested too.
        for (float t = 0.0f; t <= 1.0f; t += 0.0625f)
        {
            // For OutQuad at t = 0.15 this is 1 - 0.85 x 0.85 = 0.2775, the value in the table
            // above.
            EXPECT_NEAR(EaseValue(out, t), 1.0f - EaseValue(in, 1.0f - t), 1e-5f) << "t = " << t;
        }
    }
}

TEST(EaseTest, ParametersShapeBackAndElasticCurves)
{
    struct Case
    {
        const char* name;
        Ease ease;
        float t;
        // One argument serves both families: Back reads it as overshoot, Elastic as amplitude.
        float overshootOrAmplitude;
        float period;
        float expected;
    };
    // With overshoot s, InBack is t²((s + 1)t - s), so t = 0.4 and s = 3 give 0.16 x (1.6 - 3) =
    // -0.224. With s = 0 only t³ is left. The last case repeats the table's OutElastic value at
    // 0.15, which shows that a period of 0 selects the default.
    const Case cases[] = {
        {"back overshoot 3, in", Ease::InBack, 0.4f, 3.0f, 0.0f, -0.224000f},
        {"back overshoot 3, out", Ease::OutBack, 0.7f, 3.0f, 0.0f, 1.162000f},
        {"back without overshoot is cubic", Ease::InBack, 0.35f, 0.0f, 0.0f, 0.042875f},
        {"elastic amplitude 2, period 0.5", Ease::OutElastic, 0.3f, 2.0f, 0.5f, 0.973868f},
        {"elastic amplitude below 1 counts as 1", Ease::InElastic, 0.72f, 0.5f, 0.4f, -0.044371f},
        {"in-out elastic, amplitude 1.5, period 0.6, first half", Ease::InOutElastic, 0.3f, 1.5f,
         0.6f, -0.045883f},
        {"in-out elastic, amplitude 1.5, period 0.6, second half", Ease::InOutElastic, 0.62f, 1.5f,
         0.6f, 1.138895f},
        {"a period of 0 takes the curve's own", Ease::OutElastic, 0.15f, 1.0f, 0.0f, 1.353553f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(EaseValue(c.ease, c.t, c.overshootOrAmplitude, c.period), c.expected, 2e-5f);
    }
}

TEST(EaseTest, FlashCurvesRunBackAndForthLegByLeg)
{
    struct Case
    {
        const char* name;
        Ease ease;
        // Passed in the same argument as overshoot and amplitude.
        float legs;
        float t;
        float expected;
    };
    // The whole part of t x legs picks the leg and the fraction is the progress along it. With 3
    // legs, t = 0.5 gives 1.5, halfway back on the second leg, and t = 0.8 gives 2.4, so 0.4 on
    // the third. OutFlash at 0.2 eases that 0.6 to 1 - 0.4 x 0.4 = 0.84.
    const Case cases[] = {
        {"first leg goes out", Ease::Flash, 3.0f, 0.2f, 0.6f},
        {"second leg comes back", Ease::Flash, 3.0f, 0.5f, 0.5f},
        {"third leg goes out again", Ease::Flash, 3.0f, 0.8f, 0.4f},
        {"an odd count ends at the end", Ease::Flash, 3.0f, 1.0f, 1.0f},
        {"an even count ends at the start", Ease::Flash, 2.0f, 1.0f, 0.0f},
        {"out legs slow down", Ease::OutFlash, 3.0f, 0.2f, 0.84f},
        {"out legs slow down coming back", Ease::OutFlash, 3.0f, 0.5f, 0.25f},
        {"in legs speed up", Ease::InFlash, 3.0f, 0.2f, 0.36f},
        {"in-out legs", Ease::InOutFlash, 2.0f, 0.125f, 0.125f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(EaseValue(c.ease, c.t, c.legs, 0.0f), c.expected, 1e-5f);
    }
    // Ending at 1 takes an odd number of legs; an even default would give 0 here.
    EXPECT_NEAR(EaseValue(Ease::OutFlash, 1.0f), 1.0f, 1e-6f) << "three legs by default";
}

} // namespace
