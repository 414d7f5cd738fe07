#pragma once

#include <cstdint>
#include <vector>

namespace engine
{

enum class Waveform
{
    Sine,
    Triangle,
    Square,
    Saw,
    // White noise; the layer's frequencies are ignored.
    Noise,
    // Sparse pops like burning wood; the start frequency is the number of pops per second.
    Crackle,
};

// One voice of a synthesised sound: an oscillator or noise source swept exponentially from
// startHz to endHz over its length, shaped by a short attack and a decay, then filtered.
struct ToneLayer
{
    Waveform waveform = Waveform::Sine;
    float startHz = 440.0f;
    float endHz = 440.0f;
    float delaySeconds = 0.0f;
    float attackSeconds = 0.002f;
    // Attack and decay together.
    float lengthSeconds = 0.2f;
    // After the attack the level falls as (1 - t)^decayPower; 0 holds it (a loop's bed).
    float decayPower = 2.0f;
    float gain = 1.0f;
    // Two-pole low-pass and one-pole high-pass corners; 0 leaves the band open.
    float lowpassHz = 0.0f;
    float highpassHz = 0.0f;
    float vibratoHz = 0.0f;
    float vibratoSemitones = 0.0f;
    // A level wobble (syllables, flicker): depth 1 swings the level from full to silent.
    float tremoloHz = 0.0f;
    float tremoloDepth = 0.0f;
};

// A small description from which a sound is rendered once into samples: the sum of its
// layers, scaled so that its loudest sample is `peak`. A recipe with no layers is deliberate
// silence. With loopSeconds above zero the sound repeats with that period and its seam is
// cross-faded, so noise beds loop without a click.
struct SoundRecipe
{
    std::vector<ToneLayer> layers;
    float peak = 0.7f;
    float loopSeconds = 0.0f;
    // Seeds the noise, so the same recipe always renders the same samples.
    std::uint32_t seed = 1;
};

} // namespace engine
