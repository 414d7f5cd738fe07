/*
 * Checks that a recipe turns into the same samples each time, is scaled to its peak, follows its
 * envelope and loops without a seam, and that 16-bit storage costs no more than rounding. Each
 * test builds a SoundRecipe, renders it at 48000 samples a second and measures the floats that
 * come back. NoiseBed supplies the noise for the seed, seam and storage tests. The last test sits
 * after the unnamed namespace, whose names stay visible to the end of the file, and passes the
 * rendered floats on into a SampleBuffer.
 */
#include "engine/audio/Synthesiser.h"

#include "engine/audio/SampleBuffer.h"
#include "tests/engine/audio/AudioTestBank.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace
{

using engine::SampleBuffer;
using engine::SoundRecipe;
using engine::Synthesiser;
using engine::ToneLayer;
using engine::Waveform;

constexpr int RATE = 48000;

SoundRecipe NoiseBed(float loopSeconds)
{
    ToneLayer noise;
    noise.waveform = Waveform::Noise;
    noise.lengthSeconds = loopSeconds;
    noise.decayPower = 0.0f;
    // The seam test leans on this filter: raw noise jumps widely between any two samples, so a bad
    // seam would not stand out.
    noise.lowpassHz = 800.0f;
    SoundRecipe recipe;
    recipe.layers = {noise};
    recipe.loopSeconds = loopSeconds;
    recipe.seed = 99;
    return recipe;
}

TEST(SynthesiserTest, RendersTheSameSamplesForTheSameRecipeAndOthersForAnotherSeed)
{
    SoundRecipe recipe = NoiseBed(0.5f);
    const std::vector<float> first = Synthesiser::Render(recipe, RATE);
    // Whole vectors are compared with no tolerance, so both the length and every float must repeat
    // exactly.
    EXPECT_EQ(Synthesiser::Render(recipe, RATE), first);
    recipe.seed = 100;
    EXPECT_NE(Synthesiser::Render(recipe, RATE), first);
}

TEST(SynthesiserTest, ScalesTheLoudestSampleToThePeakAndLastsAsLongAsItsLayers)
{
    SoundRecipe recipe = enginetest::Sine(440.0f, 0.3f, false);
    recipe.layers.push_back(recipe.layers.front());
    // The copies run from 0 to 0.3 s and from 0.2 to 0.5 s, which gives the 0.5 s below. They
    // overlap for 0.1 s, so the peak has to hold for the sum and not for each layer.
    recipe.layers.back().delaySeconds = 0.2f;
    recipe.peak = 0.6f;
    const std::vector<float> samples = Synthesiser::Render(recipe, RATE);
    EXPECT_NEAR(Synthesiser::DurationSeconds(recipe), 0.5, 1e-6);
    EXPECT_NEAR(static_cast<double>(samples.size()), 0.5 * RATE, 1.0);
    EXPECT_NEAR(enginetest::Peak(samples), 0.6f, 1e-6f);
}

TEST(SynthesiserTest, ALoopRunsIntoItsOwnStartWithoutAStep)
{
    const std::vector<float> loop = Synthesiser::Render(NoiseBed(1.0f), RATE);
    // Fatal on a mismatch, because front() and back() below need a filled vector; the exact size
    // also shows that nothing trails past the loop point.
    ASSERT_EQ(loop.size(), static_cast<std::size_t>(RATE));
    float largestStep = 0.0f;
    for (std::size_t i = 1; i < loop.size(); ++i)
    {
        largestStep = std::max(largestStep, std::fabs(loop[i] - loop[i - 1]));
    }
    // Low-passed noise moves little from one sample to the next; the seam no more than that.
    EXPECT_LE(std::fabs(loop.front() - loop.back()), largestStep * 1.5f);
}

TEST(SynthesiserTest, AnEnvelopeRisesThroughItsAttackAndDecaysToSilence)
{
    ToneLayer tone;
    tone.startHz = 1000.0f;
    tone.endHz = 1000.0f;
    tone.attackSeconds = 0.1f;
    tone.lengthSeconds = 0.5f;
    tone.decayPower = 1.0f;
    SoundRecipe recipe;
    recipe.layers = {tone};
    const std::vector<float> samples = Synthesiser::Render(recipe, RATE);
    // The peak of the 480 samples (10 ms) from the given time. That is ten whole cycles at 1000
    // Hz, so it reads the envelope and not the phase. The last window, at 0.49 s, covers samples
    // 23520 to 24000 and so ends right at the end of the sound.
    const auto window = [&](double from)
    {
        const auto first = static_cast<std::size_t>(from * RATE);
        return enginetest::Peak(std::span<const float>(samples).subspan(first, 480));
    };
    EXPECT_LT(window(0.01), window(0.09));
    EXPECT_GT(window(0.11), window(0.3));
    EXPECT_LT(window(0.49), 0.02f);
}

TEST(SynthesiserTest, ARecipeWithoutLayersIsSilence)
{
    EXPECT_TRUE(Synthesiser::Render(SoundRecipe{}, RATE).empty());
}

} // namespace

TEST(SynthesiserTest, ARenderedSoundKeepsItsSamplesInSixteenBitsAndClipsWhatIsOutOfRange)
{
    // A noisy bed at full scale reaches both ends and everything between.
    SoundRecipe recipe = NoiseBed(0.5f);
    recipe.peak = 1.0f;
    const std::vector<float> rendered = Synthesiser::Render(recipe, RATE);
    const SampleBuffer stored(rendered);
    ASSERT_EQ(stored.Size(), rendered.size());
    // Rounding is off by at most half a storage step, and the limit of 0.51 leaves a little room
    // for float error; cutting towards zero could miss by almost a whole step.
    float worst = 0.0f;
    for (std::size_t i = 0; i < rendered.size(); ++i)
    {
        worst = std::max(worst, std::fabs(stored[i] - rendered[i]));
    }
    // Rounded to the nearest step, not cut towards zero.
    EXPECT_LE(worst, 0.51f / SampleBuffer::FULL_SCALE);

    // Matched index by index with the expected values: infinities clip like any value out of
    // range, and NaN is stored as 0.
    const std::vector<float> edges = {1.0f,
                                      -1.0f,
                                      1.5f,
                                      -7.0f,
                                      std::numeric_limits<float>::infinity(),
                                      -std::numeric_limits<float>::infinity(),
                                      std::numeric_limits<float>::quiet_NaN(),
                                      0.0f};
    const std::vector<float> expected = {1.0f, -1.0f, 1.0f, -1.0f, 1.0f, -1.0f, 0.0f, 0.0f};
    const SampleBuffer clipped(edges);
    ASSERT_EQ(clipped.Size(), edges.size());
    for (std::size_t i = 0; i < edges.size(); ++i)
    {
        // The comparison is exact, so both ends must come back as 1 and -1 without a rounding
        // error. NaN equals nothing, itself included, so a NaN kept in the buffer would fail here.
        EXPECT_EQ(clipped[i], expected[i]) << "stored " << edges[i];
    }
    EXPECT_TRUE(SampleBuffer(std::vector<float>{}).Empty());
}
