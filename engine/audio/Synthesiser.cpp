/*
 * Turns a recipe into samples: Render sizes a buffer, has RenderLayer add each layer to it, blends
 * the seam of a loop and last scales the sum to the recipe's peak. The layers share one random
 * generator, so their order and the number of values each draws decide the noise that later ones
 * get. Phase and filter memory live in RenderLayer and start from zero for each layer.
 */
#include "engine/audio/Synthesiser.h"

#include "engine/Random.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine
{
namespace
{

constexpr double TWO_PI = 6.283185307179586;
// How much of a loop's seam is blended: its tail is laid over its head.
constexpr double LOOP_CROSSFADE_SECONDS = 0.25;
// A crackle pop dies away within a few milliseconds.
constexpr double CRACKLE_POP_SECONDS = 0.004;

double LayerEnd(const ToneLayer& layer)
{
    return static_cast<double>(layer.delaySeconds) + static_cast<double>(layer.lengthSeconds);
}

// The share of the gap to its input that a one-pole filter closes per sample: a 1000 Hz corner at
// 48000 Hz gives about 0.123.
double OnePoleCoefficient(double cornerHz, int sampleRate)
{
    return 1.0 - std::exp(-TWO_PI * cornerHz / static_cast<double>(sampleRate));
}

// The oscillator's value at a phase in cycles (0..1).
double Oscillate(Waveform waveform, double phase)
{
    switch (waveform)
    {
    case Waveform::Sine:
        return std::sin(TWO_PI * phase);
    case Waveform::Triangle:
        return phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
    case Waveform::Square:
        return phase < 0.5 ? 1.0 : -1.0;
    case Waveform::Saw:
        return 2.0 * phase - 1.0;
    case Waveform::Noise:
    case Waveform::Crackle:
        break;
    }
    return 0.0;
}

// With attack 0.002, length 0.2 and power 2, t = 0.101 lies halfway through the decay, so the
// level is 0.5 squared, 0.25.
double Envelope(const ToneLayer& layer, double t)
{
    const double attack = std::max(0.0, static_cast<double>(layer.attackSeconds));
    const double length = std::max(attack, static_cast<double>(layer.lengthSeconds));
    if (t < attack)
    {
        return t / attack;
    }
    if (layer.decayPower <= 0.0f)
    {
        return 1.0;
    }
    const double decayLength = length - attack;
    if (decayLength <= 0.0)
    {
        return 0.0;
    }
    const double u = std::clamp((t - attack) / decayLength, 0.0, 1.0);
    return std::pow(1.0 - u, static_cast<double>(layer.decayPower));
}

void RenderLayer(const ToneLayer& layer, int sampleRate, Random& random, std::vector<float>& out)
{
    const double rate = static_cast<double>(sampleRate);
    const auto first = static_cast<std::size_t>(std::max(0.0, layer.delaySeconds * rate));
    const auto count = static_cast<std::size_t>(std::max(0.0, layer.lengthSeconds * rate));
    const double length = std::max(1e-6, static_cast<double>(layer.lengthSeconds));
    // At least 1 Hz, so the logarithm below is defined; for Crackle this also means at least one
    // pop per second on average.
    const double startHz = std::max(1.0, static_cast<double>(layer.startHz));
    const double endHz = std::max(1.0, static_cast<double>(layer.endHz));
    // The sweep is even in pitch: from 440 to 880 Hz it passes about 622 Hz halfway, not 660.
    const double sweep = std::log(endHz / startHz);
    const double lowpass =
        layer.lowpassHz > 0.0f ? OnePoleCoefficient(layer.lowpassHz, sampleRate) : 1.0;
    const double highpass =
        layer.highpassHz > 0.0f ? OnePoleCoefficient(layer.highpassHz, sampleRate) : 0.0;
    const double popDecay = std::exp(-1.0 / (CRACKLE_POP_SECONDS * rate));

    double phase = 0.0;
    double low1 = 0.0;
    double low2 = 0.0;
    double highState = 0.0;
    double pop = 0.0;
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i)
    {
        const double t = static_cast<double>(i) / rate;
        double value = 0.0;
        if (layer.waveform == Waveform::Noise)
        {
            value = random.NextDouble() * 2.0 - 1.0;
        }
        else if (layer.waveform == Waveform::Crackle)
        {
            pop *= popDecay;
            // One draw per sample decides whether a pop starts: 12 pops per second at 48000 Hz is
            // a chance of 0.00025. A new pop adds to what is left of the last.
            if (random.NextDouble() < startHz / rate)
            {
                pop += 0.3 + 0.7 * random.NextDouble();
            }
            value = pop * (random.NextDouble() * 2.0 - 1.0);
        }
        else
        {
            double hz = startHz * std::exp(sweep * t / length);
            if (layer.vibratoSemitones != 0.0f && layer.vibratoHz > 0.0f)
            {
                hz *= std::exp2(layer.vibratoSemitones * std::sin(TWO_PI * layer.vibratoHz * t) /
                                12.0);
            }
            value = Oscillate(layer.waveform, phase);
            // Phase is summed step by step, not computed from t, so a changing frequency bends the
            // wave without a jump.
            phase += hz / rate;
            phase -= std::floor(phase);
        }
        if (layer.lowpassHz > 0.0f)
        {
            low1 += lowpass * (value - low1);
            low2 += lowpass * (low1 - low2);
            value = low2;
        }
        if (layer.highpassHz > 0.0f)
        {
            highState += highpass * (value - highState);
            value -= highState;
        }
        double level = Envelope(layer, t) * layer.gain;
        if (layer.tremoloDepth > 0.0f && layer.tremoloHz > 0.0f)
        {
            // Starts at 0, so the layer begins at full level and is lowest half a wobble period
            // later.
            const double wobble = 0.5 - 0.5 * std::cos(TWO_PI * layer.tremoloHz * t);
            level *= 1.0 - layer.tremoloDepth * wobble;
        }
        out[first + i] += static_cast<float>(value * level);
    }
}

} // namespace

double Synthesiser::DurationSeconds(const SoundRecipe& recipe)
{
    if (recipe.loopSeconds > 0.0f)
    {
        return recipe.loopSeconds;
    }
    double end = 0.0;
    for (const ToneLayer& layer : recipe.layers)
    {
        end = std::max(end, LayerEnd(layer));
    }
    return end;
}

std::vector<float> Synthesiser::Render(const SoundRecipe& recipe, int sampleRate)
{
    const double rate = static_cast<double>(std::max(1, sampleRate));
    const bool loops = recipe.loopSeconds > 0.0f;
    // At most half the loop, so a 0.3 second loop blends 0.15 seconds.
    const double crossfade =
        loops ? std::min(LOOP_CROSSFADE_SECONDS, recipe.loopSeconds * 0.5) : 0.0;
    const double rendered = DurationSeconds(recipe) + crossfade;
    std::vector<float> samples(static_cast<std::size_t>(rendered * rate), 0.0f);
    if (samples.empty() || recipe.layers.empty())
    {
        return {};
    }

    // The top bit is dropped to keep the seed non-negative as a signed number, so seeds that
    // differ only there give the same noise.
    Random random(static_cast<std::int32_t>(recipe.seed & 0x7fffffffu));
    for (const ToneLayer& layer : recipe.layers)
    {
        if (loops && LayerEnd(layer) >= recipe.loopSeconds)
        {
            // A bed that lasts the loop must also cover the tail that is blended over the head.
            ToneLayer bed = layer;
            // A 4 second loop without delay renders 4.25 seconds here. The sweep and any decay
            // stretch with the length.
            bed.lengthSeconds = static_cast<float>(rendered - layer.delaySeconds);
            RenderLayer(bed, sampleRate, random, samples);
        }
        else
        {
            RenderLayer(layer, sampleRate, random, samples);
        }
    }

    if (loops)
    {
        // Lay the tail over the head so that the end runs into the start without a step.
        const auto period = static_cast<std::size_t>(recipe.loopSeconds * rate);
        const std::size_t blend = samples.size() - period;
        for (std::size_t i = 0; i < blend; ++i)
        {
            // At i = 0 only the tail counts, and that sample directly follows the last one kept,
            // so the repeat is continuous; the head has taken over by the end of the blend.
            const float w = static_cast<float>(i) / static_cast<float>(blend);
            samples[i] = samples[i] * w + samples[period + i] * (1.0f - w);
        }
        samples.resize(period);
    }

    float loudest = 0.0f;
    for (float s : samples)
    {
        loudest = std::max(loudest, std::fabs(s));
    }
    // An all-silent sum is left as it is, since scaling would divide by zero.
    if (loudest > 0.0f)
    {
        const float scale = recipe.peak / loudest;
        for (float& s : samples)
        {
            s *= scale;
        }
    }
    return samples;
}

} // namespace engine
