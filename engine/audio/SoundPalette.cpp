/*
 * Derives a sound recipe from nothing but an event path and a list of word rules. Pick matches the
 * words of the path against the rules to choose a kind, Hash turns the whole path into a seed, and
 * Make builds that kind's layers through a Builder that varies them by the seed. Nothing here is
 * random or stored, so the same path and rules give the same recipe each time, while paths of one
 * kind can still differ in pitch and noise.
 */
#include "engine/audio/SoundPalette.h"

#include <cctype>
#include <cmath>
#include <span>
#include <string>
#include <vector>

namespace engine
{
namespace
{

using Kind = SoundPalette::Kind;

using Rule = SoundPalette::Rule;

// Splits at every character that is not a letter or digit and lowers the case: "Chest_Open-02"
// gives "chest", "open" and "02". Capitals do not split, so "ChestOpen" stays one word.
std::vector<std::string> WordsOf(std::string_view text)
{
    std::vector<std::string> words;
    std::string word;
    for (char c : text)
    {
        // The casts matter because the character functions are undefined for negative values,
        // which a plain char can hold for bytes outside ASCII.
        if (std::isalnum(static_cast<unsigned char>(c)) != 0)
        {
            word.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
        }
        else if (!word.empty())
        {
            words.push_back(std::move(word));
            // A moved-from string has an unspecified value, so it is cleared before the next word
            // is collected.
            word.clear();
        }
    }
    if (!word.empty())
    {
        words.push_back(std::move(word));
    }
    return words;
}

// The order of the rules decides, not the order of the words: an earlier rule wins even if it
// matches a later word. On a miss, kind is left untouched.
bool FindRule(std::span<const Rule> rules, const std::vector<std::string>& words, Kind& kind)
{
    for (const Rule& rule : rules)
    {
        for (const std::string& word : words)
        {
            // A rule matches the beginning of a word, so "coin" also finds "coins". The words are
            // in lower case, so a rule written with capitals would not match.
            if (std::string_view(word).substr(0, rule.word.size()) == rule.word)
            {
                kind = rule.kind;
                return true;
            }
        }
    }
    return false;
}

// Builds recipes with the seed's pitch and noise variations applied.
class Builder
{
public:
    explicit Builder(std::uint32_t seed) : _seed(seed)
    {
        // Up to two semitones either way.
        const double spread = static_cast<double>(seed % 1000u) / 999.0 - 0.5;
        // The spread of -0.5 to 0.5 covers four semitones, giving factors from 0.891 (seed 0) to
        // 1.122 (seed 999). Only the seed modulo 1000 counts here, so seeds 5 and 1005 share a
        // pitch.
        _pitch = static_cast<float>(std::exp2(spread * 4.0 / 12.0));
        // The recipe's own seed is never zero; _seed keeps the value as given for Fraction.
        _recipe.seed = seed == 0 ? 1u : seed;
    }

    // A unit fraction from the seed, different for each salt.
    float Fraction(std::uint32_t salt) const
    {
        // The products wrap at 32 bits. Of the result the top 24 bits are kept, as many as a float
        // holds exactly, so the fraction can be 0 but stays below 1.
        const std::uint32_t mixed = (_seed ^ (salt * 2654435761u)) * 2246822519u;
        return static_cast<float>(mixed >> 8) / static_cast<float>(1u << 24);
    }

    // Appends a layer and returns a reference to it for further settings. The reference lasts only
    // until the next Tone or Noise call, since a growing vector may move its layers, so finish one
    // layer before adding another.
    ToneLayer& Tone(Waveform waveform, float startHz, float endHz, float delay, float length,
                    float gain = 1.0f)
    {
        ToneLayer layer;
        layer.waveform = waveform;
        // One factor shifts every pitched layer, so the intervals within a sound survive the
        // variation. Noise and crackle keep their numbers as passed.
        const bool isPitched = waveform != Waveform::Noise && waveform != Waveform::Crackle;
        layer.startHz = isPitched ? startHz * _pitch : startHz;
        layer.endHz = isPitched ? endHz * _pitch : endHz;
        layer.delaySeconds = delay;
        layer.lengthSeconds = length;
        layer.gain = gain;
        _recipe.layers.push_back(layer);
        return _recipe.layers.back();
    }

    // The two frequencies of 1 are placeholders that Tone leaves unscaled; the filter cutoffs
    // shape this layer and do not vary with the seed.
    ToneLayer& Noise(float delay, float length, float lowpass, float highpass, float gain = 1.0f)
    {
        ToneLayer& layer = Tone(Waveform::Noise, 1.0f, 1.0f, delay, length, gain);
        layer.lowpassHz = lowpass;
        layer.highpassHz = highpass;
        return layer;
    }

    // Sets the recipe's peak whatever the gains of its layers, which only balance the layers
    // against each other. The kinds below range from 0.2 for RoomBed to 0.8 for Blow.
    Builder& Peak(float peak)
    {
        _recipe.peak = peak;
        return *this;
    }
    Builder& Loop(float seconds)
    {
        _recipe.loopSeconds = seconds;
        return *this;
    }
    // Returns a copy, so changes made to the result do not reach the builder.
    SoundRecipe Done() { return _recipe; }

private:
    std::uint32_t _seed;
    float _pitch = 1.0f;
    SoundRecipe _recipe;
};

// Stacks a saw tone, a second one an octave higher in a narrower band, and a little filtered
// noise, all of the same length. The tremolo of body and breath runs at the syllable rate, and
// that of the upper tone at one and a half times it, so the layers do not pulse in step.
void Voice(Builder& b, float baseHz, float endHz, float length, float syllablesPerSecond,
           float brightness)
{
    ToneLayer& body = b.Tone(Waveform::Saw, baseHz, endHz, 0.0f, length);
    body.attackSeconds = 0.04f;
    body.decayPower = 0.4f;
    // Brightness moves the cutoff: 0.1 gives 990 Hz and 0.6 gives 1440 Hz.
    body.lowpassHz = 900.0f + 900.0f * brightness;
    body.vibratoHz = 4.5f;
    body.vibratoSemitones = 0.4f;
    body.tremoloHz = syllablesPerSecond;
    body.tremoloDepth = 0.85f;
    ToneLayer& formant = b.Tone(Waveform::Saw, baseHz * 2.0f, endHz * 2.0f, 0.0f, length, 0.35f);
    formant.attackSeconds = 0.04f;
    formant.decayPower = 0.4f;
    formant.lowpassHz = 2400.0f;
    formant.highpassHz = 700.0f;
    formant.tremoloHz = syllablesPerSecond * 1.5f;
    formant.tremoloDepth = 0.7f;
    ToneLayer& breath = b.Noise(0.0f, length, 3000.0f, 1200.0f, 0.06f);
    breath.decayPower = 0.4f;
    breath.tremoloHz = syllablesPerSecond;
    breath.tremoloDepth = 0.9f;
}

// Starts one tone per gap, in list order. Tones overlap when length exceeds gap: four tones with a
// gap of 0.08 and a length of 0.6 start at 0, 0.08, 0.16 and 0.24 seconds and end at 0.84.
void Arpeggio(Builder& b, std::initializer_list<float> notes, float gap, float length,
              Waveform waveform, float decay)
{
    float delay = 0.0f;
    for (float hz : notes)
    {
        b.Tone(waveform, hz, hz, delay, length).decayPower = decay;
        delay += gap;
    }
}

} // namespace

// 32-bit FNV-1a over the bytes, case included. Its result seeds the recipes, so changing it would
// change how paths sound.
std::uint32_t SoundPalette::Hash(std::string_view text)
{
    std::uint32_t hash = 2166136261u;
    for (char c : text)
    {
        // Without the cast, a negative char would be sign-extended and flip the upper 24 bits as
        // well, making the hash depend on whether the platform's char is signed.
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619u;
    }
    return hash;
}

// Tries the last part of the path first and the folders only if that finds nothing, so an event's
// own name outweighs where it is filed. In "event:/UI/Coin_Drop" the words "coin" and "drop" are
// tried before "event" and "ui". With no match at all the event still gets a sound, a Tick.
SoundPalette::Kind SoundPalette::Pick(std::string_view path, std::span<const Rule> rules)
{
    const std::size_t slash = path.rfind('/');
    const std::string_view leaf = slash == std::string_view::npos ? path : path.substr(slash + 1);
    Kind kind = Kind::Tick;
    if (FindRule(rules, WordsOf(leaf), kind))
    {
        return kind;
    }
    if (slash != std::string_view::npos && FindRule(rules, WordsOf(path.substr(0, slash)), kind))
    {
        return kind;
    }
    return Kind::Tick;
}

// The kind ignores case but the seed does not: respelling a path with other capitals keeps its
// kind and may shift its pitch and noise.
SoundRecipe SoundPalette::ForPath(std::string_view path, std::span<const Rule> rules)
{
    return Make(Pick(path, rules), Hash(path));
}

// Builds a kind from fixed layers, with times in seconds from the start of the sound. The
// frequencies given here are those before the builder's pitch factor.
SoundRecipe SoundPalette::Make(Kind kind, std::uint32_t seed)
{
    Builder b(seed);
    switch (kind)
    {
    case Kind::Silence:
        return SoundRecipe{};
    case Kind::Click:
        b.Tone(Waveform::Sine, 1800.0f, 1100.0f, 0.0f, 0.035f).decayPower = 3.0f;
        b.Noise(0.0f, 0.012f, 0.0f, 3000.0f, 0.3f);
        return b.Peak(0.45f).Done();
    case Kind::Tick:
        b.Tone(Waveform::Triangle, 2600.0f, 2300.0f, 0.0f, 0.03f).decayPower = 3.0f;
        return b.Peak(0.35f).Done();
    case Kind::Coin:
        // The first note ends at 0.09, just after the second starts at 0.08, so there is no gap
        // between them. The third layer doubles the second an octave up.
        b.Tone(Waveform::Sine, 1976.0f, 1976.0f, 0.0f, 0.09f).decayPower = 1.0f;
        b.Tone(Waveform::Sine, 2637.0f, 2637.0f, 0.08f, 0.4f).decayPower = 2.5f;
        b.Tone(Waveform::Triangle, 5274.0f, 5274.0f, 0.08f, 0.2f, 0.2f).decayPower = 3.0f;
        return b.Peak(0.55f).Done();
    case Kind::Chest:
    {
        b.Tone(Waveform::Sine, 130.0f, 70.0f, 0.0f, 0.25f).decayPower = 2.5f;
        b.Noise(0.0f, 0.05f, 1500.0f, 0.0f, 0.5f);
        // The creak runs from 0.05 to 0.4 and overlaps the first two of the three rising notes,
        // which start at 0.32, 0.4 and 0.48.
        ToneLayer& creak = b.Tone(Waveform::Saw, 170.0f, 260.0f, 0.05f, 0.35f, 0.35f);
        creak.lowpassHz = 900.0f;
        creak.tremoloHz = 28.0f;
        creak.tremoloDepth = 0.7f;
        creak.attackSeconds = 0.05f;
        creak.decayPower = 1.0f;
        b.Tone(Waveform::Sine, 2093.0f, 2093.0f, 0.32f, 0.35f, 0.4f);
        b.Tone(Waveform::Sine, 2637.0f, 2637.0f, 0.4f, 0.35f, 0.4f);
        b.Tone(Waveform::Sine, 3136.0f, 3136.0f, 0.48f, 0.45f, 0.4f);
        return b.Peak(0.6f).Done();
    }
    case Kind::Slide:
    {
        ToneLayer& slide = b.Noise(0.0f, 0.35f, 1800.0f, 400.0f);
        slide.attackSeconds = 0.08f;
        slide.decayPower = 1.5f;
        return b.Peak(0.4f).Done();
    }
    case Kind::Whoosh:
    {
        ToneLayer& air = b.Noise(0.0f, 0.32f, 2600.0f, 300.0f);
        // The attack takes 0.13 of the 0.32 seconds, so the noise swells instead of striking.
        air.attackSeconds = 0.13f;
        air.decayPower = 2.0f;
        ToneLayer& body = b.Tone(Waveform::Sine, 220.0f, 120.0f, 0.05f, 0.25f, 0.25f);
        body.attackSeconds = 0.08f;
        return b.Peak(0.45f).Done();
    }
    case Kind::Blow:
        b.Tone(Waveform::Sine, 150.0f, 55.0f, 0.0f, 0.22f).decayPower = 2.5f;
        b.Noise(0.0f, 0.08f, 1200.0f, 0.0f, 0.6f).decayPower = 3.0f;
        return b.Peak(0.8f).Done();
    case Kind::Slash:
    {
        ToneLayer& edge = b.Noise(0.0f, 0.18f, 0.0f, 2500.0f);
        edge.attackSeconds = 0.015f;
        ToneLayer& ring = b.Tone(Waveform::Saw, 900.0f, 320.0f, 0.0f, 0.14f, 0.3f);
        ring.lowpassHz = 3000.0f;
        b.Tone(Waveform::Sine, 3400.0f, 3300.0f, 0.02f, 0.3f, 0.15f).decayPower = 3.0f;
        return b.Peak(0.65f).Done();
    }
    case Kind::Clang:
        // The upper tones lie at about 2.7, 4.3 and 6.9 times the lowest. Being no whole multiples
        // they sound metallic rather than like one musical note, and the higher ones are shorter
        // and quieter.
        b.Tone(Waveform::Sine, 523.0f, 523.0f, 0.0f, 0.6f).decayPower = 3.0f;
        b.Tone(Waveform::Sine, 1410.0f, 1410.0f, 0.0f, 0.5f, 0.6f).decayPower = 3.0f;
        b.Tone(Waveform::Sine, 2270.0f, 2270.0f, 0.0f, 0.4f, 0.4f).decayPower = 3.0f;
        b.Tone(Waveform::Sine, 3610.0f, 3610.0f, 0.0f, 0.3f, 0.25f).decayPower = 3.0f;
        b.Noise(0.0f, 0.025f, 0.0f, 4000.0f, 0.5f);
        return b.Peak(0.6f).Done();
    case Kind::Knock:
        // Two equal hits; the first ends at 0.09, leaving 0.08 seconds of silence before the
        // second.
        for (float delay : {0.0f, 0.17f})
        {
            b.Tone(Waveform::Sine, 320.0f, 210.0f, delay, 0.09f).decayPower = 3.0f;
            b.Noise(delay, 0.03f, 2000.0f, 0.0f, 0.4f);
        }
        return b.Peak(0.6f).Done();
    case Kind::Burst:
    {
        ToneLayer& roar = b.Noise(0.0f, 0.6f, 900.0f, 0.0f);
        roar.attackSeconds = 0.01f;
        roar.decayPower = 1.5f;
        b.Tone(Waveform::Sine, 90.0f, 40.0f, 0.0f, 0.4f, 0.7f);
        b.Tone(Waveform::Crackle, 60.0f, 60.0f, 0.0f, 0.5f, 0.6f).decayPower = 1.0f;
        return b.Peak(0.7f).Done();
    }
    case Kind::Ice:
        for (int i = 0; i < 3; ++i)
        {
            // The three tones are 2637, 3296 and 3956 Hz, entering 0.05 seconds apart.
            ToneLayer& shard =
                b.Tone(Waveform::Sine, 2637.0f * (1.0f + 0.25f * static_cast<float>(i)),
                       2637.0f * (1.0f + 0.25f * static_cast<float>(i)),
                       0.05f * static_cast<float>(i), 0.5f, 0.6f);
            shard.vibratoHz = 6.0f;
            shard.vibratoSemitones = 0.1f;
        }
        b.Noise(0.0f, 0.2f, 0.0f, 6000.0f, 0.25f);
        return b.Peak(0.5f).Done();
    case Kind::Zap:
    {
        ToneLayer& sweep = b.Tone(Waveform::Square, 220.0f, 1200.0f, 0.0f, 0.15f, 0.5f);
        sweep.lowpassHz = 4000.0f;
        ToneLayer& buzz = b.Tone(Waveform::Saw, 60.0f, 60.0f, 0.0f, 0.3f, 0.6f);
        buzz.tremoloHz = 40.0f;
        buzz.tremoloDepth = 0.8f;
        b.Noise(0.0f, 0.1f, 0.0f, 3000.0f, 0.4f);
        return b.Peak(0.55f).Done();
    }
    case Kind::Dark:
        // Two saws 5 percent apart, 110 and 115.5 Hz at the start, beat against each other.
        for (float detune : {1.0f, 1.05f})
        {
            ToneLayer& drone = b.Tone(Waveform::Saw, 110.0f * detune, 73.0f * detune, 0.0f, 0.8f);
            drone.lowpassHz = 700.0f;
            drone.attackSeconds = 0.05f;
            drone.decayPower = 1.5f;
        }
        b.Tone(Waveform::Sine, 55.0f, 50.0f, 0.0f, 0.8f, 0.8f);
        return b.Peak(0.6f).Done();
    case Kind::Chime:
        Arpeggio(b, {523.0f, 659.0f, 784.0f, 1047.0f}, 0.08f, 0.6f, Waveform::Sine, 2.5f);
        b.Tone(Waveform::Triangle, 2093.0f, 2093.0f, 0.24f, 0.5f, 0.2f);
        return b.Peak(0.5f).Done();
    case Kind::Rise:
    {
        ToneLayer& sweep = b.Tone(Waveform::Sine, 300.0f, 900.0f, 0.0f, 0.4f);
        // Rises for 0.3 of its 0.4 seconds, so it is loudest near the end, where the closing note
        // enters at 0.35.
        sweep.attackSeconds = 0.3f;
        sweep.decayPower = 1.0f;
        ToneLayer& shine = b.Tone(Waveform::Triangle, 600.0f, 1800.0f, 0.0f, 0.4f, 0.3f);
        shine.attackSeconds = 0.3f;
        b.Tone(Waveform::Sine, 1760.0f, 1760.0f, 0.35f, 0.3f, 0.4f);
        return b.Peak(0.5f).Done();
    }
    case Kind::Bubble:
        for (int i = 0; i < 4; ++i)
        {
            // Each bubble draws its own pitch from 350 to 650 Hz, with its index as the salt. A
            // fraction of 0.5 gives 500 Hz, gliding up to 1100. Bubbles last 0.07 seconds and
            // start every 0.075, so they do not overlap.
            const float base = 350.0f + 300.0f * b.Fraction(static_cast<std::uint32_t>(i));
            b.Tone(Waveform::Sine, base, base * 2.2f, 0.075f * static_cast<float>(i), 0.07f)
                .decayPower = 1.5f;
        }
        return b.Peak(0.5f).Done();
    case Kind::Twang:
    {
        ToneLayer& string = b.Tone(Waveform::Triangle, 196.0f, 190.0f, 0.0f, 0.5f);
        string.decayPower = 3.0f;
        string.vibratoHz = 7.0f;
        string.vibratoSemitones = 0.15f;
        b.Noise(0.0f, 0.04f, 0.0f, 2000.0f, 0.5f);
        ToneLayer& flight = b.Noise(0.05f, 0.22f, 3000.0f, 600.0f, 0.35f);
        flight.attackSeconds = 0.08f;
        return b.Peak(0.6f).Done();
    }
    case Kind::Bang:
        b.Noise(0.0f, 0.14f, 5000.0f, 0.0f).decayPower = 4.0f;
        b.Tone(Waveform::Sine, 200.0f, 50.0f, 0.0f, 0.16f, 0.8f);
        b.Noise(0.0f, 0.01f, 0.0f, 5000.0f, 0.5f);
        return b.Peak(0.75f).Done();
    case Kind::Paper:
        for (float delay : {0.0f, 0.09f})
        {
            // The second rustle is softer and starts before the first has ended at 0.12.
            ToneLayer& rustle = b.Noise(delay, 0.12f, 6000.0f, 1500.0f, delay > 0.0f ? 0.6f : 1.0f);
            rustle.attackSeconds = 0.02f;
            rustle.tremoloHz = 40.0f;
            rustle.tremoloDepth = 0.7f;
        }
        return b.Peak(0.4f).Done();
    case Kind::Bell:
        // The upper tones, about 2.5 and 4 times the lowest, fade sooner, so the long tail is left
        // to the 880 Hz tone.
        b.Tone(Waveform::Sine, 880.0f, 880.0f, 0.0f, 1.2f).decayPower = 2.0f;
        b.Tone(Waveform::Sine, 2212.0f, 2212.0f, 0.0f, 0.9f, 0.5f).decayPower = 2.5f;
        b.Tone(Waveform::Sine, 3508.0f, 3508.0f, 0.0f, 0.6f, 0.3f).decayPower = 3.0f;
        return b.Peak(0.5f).Done();
    case Kind::Footstep:
        b.Noise(0.0f, 0.08f, 600.0f, 0.0f).decayPower = 3.0f;
        b.Tone(Waveform::Sine, 90.0f, 60.0f, 0.0f, 0.06f, 0.6f);
        return b.Peak(0.45f).Done();
    case Kind::Buzz:
        for (float delay : {0.0f, 0.16f})
        {
            ToneLayer& buzz = b.Tone(Waveform::Square, 140.0f, 135.0f, delay, 0.12f);
            buzz.lowpassHz = 1800.0f;
            buzz.decayPower = 0.5f;
        }
        return b.Peak(0.45f).Done();
    case Kind::Fanfare:
    {
        Arpeggio(b, {523.0f, 659.0f, 784.0f}, 0.12f, 0.3f, Waveform::Triangle, 1.5f);
        // Enters at 0.36, one gap after the third arpeggio note, so the held note falls on the
        // beat of the run.
        ToneLayer& last = b.Tone(Waveform::Triangle, 1047.0f, 1047.0f, 0.36f, 0.9f);
        last.decayPower = 1.5f;
        last.vibratoHz = 5.0f;
        last.vibratoSemitones = 0.1f;
        ToneLayer& brass = b.Tone(Waveform::Square, 523.0f, 523.0f, 0.36f, 0.9f, 0.25f);
        brass.lowpassHz = 1500.0f;
        brass.decayPower = 1.5f;
        return b.Peak(0.55f).Done();
    }
    case Kind::Sparkle:
        Arpeggio(b, {1568.0f, 2093.0f, 2637.0f, 3136.0f}, 0.045f, 0.25f, Waveform::Sine, 2.0f);
        return b.Peak(0.45f).Done();
    case Kind::Rumble:
    {
        ToneLayer& low = b.Tone(Waveform::Sine, 50.0f, 42.0f, 0.0f, 1.2f);
        low.attackSeconds = 0.1f;
        low.decayPower = 1.2f;
        ToneLayer& ground = b.Noise(0.0f, 1.2f, 220.0f, 0.0f, 0.8f);
        ground.attackSeconds = 0.15f;
        ground.decayPower = 1.2f;
        return b.Peak(0.7f).Done();
    }
    case Kind::Drum:
        // Each hit lasts 0.25 seconds and the next comes after 0.2, so the tails run into each
        // other.
        for (float delay : {0.0f, 0.2f, 0.4f})
        {
            b.Tone(Waveform::Sine, 150.0f, 50.0f, delay, 0.25f).decayPower = 2.5f;
            b.Noise(delay, 0.05f, 2500.0f, 0.0f, 0.3f);
        }
        return b.Peak(0.7f).Done();
    case Kind::Grunt:
        Voice(b, 170.0f, 120.0f, 0.22f, 0.0f, 0.2f);
        return b.Peak(0.6f).Done();
    case Kind::Shout:
        Voice(b, 210.0f, 280.0f, 0.3f, 0.0f, 0.6f);
        return b.Peak(0.65f).Done();
    case Kind::Groan:
        Voice(b, 190.0f, 70.0f, 0.8f, 0.0f, 0.1f);
        return b.Peak(0.6f).Done();
    case Kind::Speech:
    {
        // A separate salt for each trait lets length, pitch, glide and pace vary independently.
        // Fractions of 0.5 throughout would give 1.7 seconds, from 135 down to 128 Hz, at 5.25
        // syllables per second.
        const float length = 1.0f + 1.4f * b.Fraction(1);
        const float base = 115.0f + 40.0f * b.Fraction(2);
        Voice(b, base, base * (0.8f + 0.3f * b.Fraction(3)), length, 4.5f + 1.5f * b.Fraction(4),
              0.5f);
        return b.Peak(0.6f).Done();
    }
    case Kind::FireBed:
        // All beds set the decay power to 0 on each layer, unlike the one-off sounds, and their
        // layers last exactly as long as the loop.
        b.Tone(Waveform::Crackle, 22.0f, 22.0f, 0.0f, 4.0f).decayPower = 0.0f;
        b.Noise(0.0f, 4.0f, 500.0f, 0.0f, 0.25f).decayPower = 0.0f;
        // Pops are far louder than the bed between them, so the peak sits high.
        return b.Loop(4.0f).Peak(0.6f).Done();
    case Kind::CandleBed:
        b.Tone(Waveform::Crackle, 5.0f, 5.0f, 0.0f, 4.0f, 0.6f).decayPower = 0.0f;
        b.Noise(0.0f, 4.0f, 250.0f, 0.0f, 0.2f).decayPower = 0.0f;
        return b.Loop(4.0f).Peak(0.5f).Done();
    case Kind::WindBed:
    {
        ToneLayer& wind = b.Noise(0.0f, 8.0f, 700.0f, 100.0f);
        wind.decayPower = 0.0f;
        // 0.25 Hz over 8 seconds makes two whole cycles, so the tremolo meets itself at the seam.
        // A new loop length needs a rate that fits it.
        wind.tremoloHz = 0.25f;
        wind.tremoloDepth = 0.6f;
        return b.Loop(8.0f).Peak(0.3f).Done();
    }
    case Kind::StormBed:
    {
        ToneLayer& wind = b.Noise(0.0f, 8.0f, 1500.0f, 150.0f);
        wind.decayPower = 0.0f;
        wind.tremoloHz = 0.5f;
        wind.tremoloDepth = 0.5f;
        ToneLayer& thunder = b.Tone(Waveform::Sine, 40.0f, 40.0f, 0.0f, 8.0f, 0.5f);
        thunder.decayPower = 0.0f;
        // One cycle spans the whole 8-second loop, while the wind makes four.
        thunder.tremoloHz = 0.125f;
        thunder.tremoloDepth = 0.9f;
        return b.Loop(8.0f).Peak(0.4f).Done();
    }
    case Kind::RoomBed:
        b.Noise(0.0f, 4.0f, 300.0f, 0.0f).decayPower = 0.0f;
        b.Tone(Waveform::Sine, 60.0f, 60.0f, 0.0f, 4.0f, 0.1f).decayPower = 0.0f;
        return b.Loop(4.0f).Peak(0.2f).Done();
    case Kind::HumBed:
    {
        ToneLayer& hum = b.Tone(Waveform::Triangle, 440.0f, 440.0f, 0.0f, 1.0f);
        hum.decayPower = 0.0f;
        hum.tremoloHz = 12.0f;
        hum.tremoloDepth = 0.3f;
        b.Tone(Waveform::Sine, 880.0f, 880.0f, 0.0f, 1.0f, 0.3f).decayPower = 0.0f;
        return b.Loop(1.0f).Peak(0.3f).Done();
    }
    case Kind::SpeechBed:
    {
        const float base = 120.0f + 30.0f * b.Fraction(2);
        // Start and end pitch are equal, so the pitch does not jump when the loop comes round.
        Voice(b, base, base, 3.0f, 5.0f, 0.4f);
        SoundRecipe recipe = b.Loop(3.0f).Peak(0.5f).Done();
        // Voice shapes its layers for a single utterance, with an attack of 0.04 seconds and a
        // decay. Both are taken out again here, or the murmur would dip at every repeat.
        for (ToneLayer& layer : recipe.layers)
        {
            layer.decayPower = 0.0f;
            layer.attackSeconds = 0.0f;
        }
        return recipe;
    }
    }
    // Every case returns, so this is reached only by a value outside the enumerators.
    return SoundRecipe{};
}

} // namespace engine
