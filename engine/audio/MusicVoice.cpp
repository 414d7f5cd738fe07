/*
 * Turns a music recipe into sound, block by block. PreparedMusic renders each instrument once; the
 * voice then walks a step grid, where Step chooses between the looping layers and an ending
 * phrase, Trigger puts that step's notes into a fixed pool, and RenderNotes mixes the pool into
 * the output. Endings are checked on steps and layer gates in every chunk, so parameters steer the
 * music without a restart. The step clock, note positions and gains carry over between Render
 * calls, so the beat does not depend on the block size.
 */
#include "engine/audio/MusicVoice.h"

#include "engine/audio/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace engine
{
namespace
{

constexpr double NOTE_RELEASE_SECONDS = 0.04;

// An index that is negative or past the given values reads as not set, so a gate that wants its
// parameter unset holds for such an index.
bool IsSet(std::span<const float> parameters, int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < parameters.size() &&
           parameters[static_cast<std::size_t>(index)] >= 0.5f;
}

} // namespace

// Keeps a pointer to the recipe, which must outlive the result and every voice made from it. Both
// instrument lists follow the recipe's order, because the voice finds an instrument by the index
// of its layer or ending.
PreparedMusic PreparedMusic::Prepare(const MusicRecipe& recipe, int sampleRate)
{
    PreparedMusic prepared;
    prepared.recipe = &recipe;
    for (const MusicLayer& layer : recipe.layers)
    {
        prepared.layerInstruments.push_back(std::make_shared<const SampleBuffer>(
            Synthesiser::Render(layer.instrument, sampleRate)));
    }
    for (const MusicEnding& ending : recipe.endings)
    {
        prepared.endingInstruments.push_back(std::make_shared<const SampleBuffer>(
            Synthesiser::Render(ending.phrase.instrument, sampleRate)));
    }
    return prepared;
}

// Resolves parameter names to indices once, so rendering needs no string lookups. The voice's own
// copy of the prepared music shares the sample buffers and so keeps the raw pointers in its notes
// valid.
MusicVoice::MusicVoice(const PreparedMusic& music, int sampleRate,
                       const std::function<int(const std::string&)>& parameterIndex)
    : _music(music)
{
    const MusicRecipe& recipe = *_music.recipe;
    for (const MusicLayer& layer : recipe.layers)
    {
        std::vector<Gate> gates;
        for (const MusicGate& gate : layer.gates)
        {
            gates.push_back({parameterIndex(gate.parameter), gate.isSet});
        }
        _layerGates.push_back(std::move(gates));
    }
    for (const MusicEnding& ending : recipe.endings)
    {
        _endingParameters.push_back(parameterIndex(ending.parameter));
    }
    // -1 marks a gain that has no value yet; UpdateLayerGains replaces it on its first run.
    _layerGains.assign(recipe.layers.size(), -1.0f);

    const double rate = static_cast<double>(std::max(1, sampleRate));
    // 100 beats per minute with 4 steps per beat gives 6.67 steps per second, or 7200 samples per
    // step at 48000 Hz. The lower bounds keep the divisions away from zero.
    const double stepsPerSecond =
        std::max(1.0f, recipe.beatsPerMinute) / 60.0 * std::max(1, recipe.stepsPerBeat);
    _samplesPerStep = rate / stepsPerSecond;
    _fadePerSample = static_cast<float>(1.0 / (std::max(0.01f, recipe.layerFadeSeconds) * rate));
    _releasePerSample = static_cast<float>(1.0 / (NOTE_RELEASE_SECONDS * rate));
}

bool MusicVoice::Render(std::span<float> out, std::span<const float> parameters)
{
    // RenderNotes adds to the buffer, so it has to start at zero; this also leaves the rest silent
    // once the music has finished.
    std::fill(out.begin(), out.end(), 0.0f);
    std::size_t done = 0;
    while (done < out.size() && !_isFinished)
    {
        if (_stepClock <= 0.0)
        {
            Step(parameters);
            // Adding, not assigning, keeps the overrun of the last chunk. At 7200.5 samples per
            // step the first chunk takes 7201 and leaves -0.5, so the next step lasts 7200 and the
            // tempo does not drift.
            _stepClock += _samplesPerStep;
        }
        const std::size_t chunk =
            std::min(out.size() - done,
                     std::max<std::size_t>(1, static_cast<std::size_t>(std::ceil(_stepClock))));
        UpdateLayerGains(parameters, chunk);
        RenderNotes(out.subspan(done, chunk));
        _stepClock -= static_cast<double>(chunk);
        done += chunk;
    }
    return !_isFinished;
}

void MusicVoice::Step(std::span<const float> parameters)
{
    const MusicRecipe& recipe = *_music.recipe;
    if (_ending >= 0 && !IsSet(parameters, _endingParameters[static_cast<std::size_t>(_ending)]))
    {
        // The ending was called off: back to the loop, letting the phrase's notes ring out.
        _ending = -1;
    }
    // An ending starts only on a bar line, and the first one set in recipe order wins. _step also
    // counts on during an ending, so a loop taken up again continues where it would have been by
    // then.
    if (_ending < 0 && _step % std::max(1, recipe.stepsPerBar) == 0)
    {
        for (std::size_t i = 0; i < _endingParameters.size(); ++i)
        {
            if (IsSet(parameters, _endingParameters[i]))
            {
                _ending = static_cast<int>(i);
                _endingStep = 0;
                break;
            }
        }
    }

    if (_ending >= 0)
    {
        const auto index = static_cast<std::size_t>(_ending);
        const MusicLayer& phrase = recipe.endings[index].phrase;
        if (_endingStep < phrase.patternSteps)
        {
            Trigger(phrase, *_music.endingInstruments[index], _endingStep, -1);
        }
        else if (!HasActiveNotes())
        {
            // Reached only after the phrase's last step and once no note is left, so tails ring
            // out, those of the faded layers included.
            _isFinished = true;
        }
        ++_endingStep;
    }
    else
    {
        for (std::size_t i = 0; i < recipe.layers.size(); ++i)
        {
            const MusicLayer& layer = recipe.layers[i];
            // Notes start on silent layers too, so that a layer fading in is already mid-phrase.
            const int step = static_cast<int>(_step % std::max(1, layer.patternSteps));
            Trigger(layer, *_music.layerInstruments[i], step, static_cast<int>(i));
        }
    }
    ++_step;
}

void MusicVoice::Trigger(const MusicLayer& layer, const SampleBuffer& samples, int step, int owner)
{
    // RenderNotes takes one off the buffer size, which would wrap around for an empty buffer.
    if (samples.Empty())
    {
        return;
    }
    const MusicRecipe& recipe = *_music.recipe;
    for (const MusicNote& note : layer.notes)
    {
        if (note.step != step)
        {
            continue;
        }
        const auto free =
            std::find_if(_notes.begin(), _notes.end(), [](const Note& n) { return !n.isActive; });
        // With every slot taken, the rest of this step's notes are dropped; a sounding note is not
        // cut off for a new one.
        if (free == _notes.end())
        {
            return;
        }
        // Seven semitones above a 220 Hz root is 329.6 Hz; an instrument sounding at 261.63 Hz is
        // then read at 1.26 samples per output sample.
        const double hz = recipe.rootHz * std::exp2(note.semitone / 12.0);
        *free = Note{&samples,
                     0.0,
                     hz / std::max(1.0f, layer.instrumentHz),
                     layer.gain * note.velocity,
                     owner,
                     std::max(1, note.lengthSteps) * _samplesPerStep,
                     1.0f,
                     true};
    }
}

void MusicVoice::UpdateLayerGains(std::span<const float> parameters, std::size_t frames)
{
    // The gain moves once per chunk: 480 frames of a one-second fade at 48000 Hz change it by
    // 0.01.
    const float step = _fadePerSample * static_cast<float>(frames);
    for (std::size_t i = 0; i < _layerGains.size(); ++i)
    {
        bool isHeard = _ending < 0;
        for (const Gate& gate : _layerGates[i])
        {
            isHeard = isHeard && IsSet(parameters, gate.parameter) == gate.isSet;
        }
        const float target = isHeard ? 1.0f : 0.0f;
        float& gain = _layerGains[i];
        if (gain < 0.0f)
        {
            // The first block starts each layer where its gates put it, without a fade-in.
            gain = target;
        }
        gain = gain < target ? std::min(target, gain + step) : std::max(target, gain - step);
    }
}

void MusicVoice::RenderNotes(std::span<float> out)
{
    for (Note& note : _notes)
    {
        if (!note.isActive)
        {
            continue;
        }
        const float layerGain =
            note.layer >= 0 ? _layerGains[static_cast<std::size_t>(note.layer)] : 1.0f;
        const SampleBuffer& data = *note.samples;
        // One less than the size, so that index + 1 below is still a valid sample.
        const double size = static_cast<double>(data.Size() - 1);
        if (layerGain <= 0.0f)
        {
            // A silent layer's notes only move on, so that the layer comes in mid-phrase.
            const auto frames = static_cast<double>(out.size());
            note.position += note.rate * frames;
            // Hold time is used up first and the remainder goes to the release: with 300 samples
            // held and 1000 frames, 700 count towards the release.
            const double held = std::min(note.holdSamples, frames);
            note.holdSamples -= held;
            note.release -= _releasePerSample * static_cast<float>(frames - held);
            note.isActive = note.position < size && note.release > 0.0f;
            continue;
        }
        for (float& sample : out)
        {
            if (note.position >= size || note.release <= 0.0f)
            {
                note.isActive = false;
                break;
            }
            const auto index = static_cast<std::size_t>(note.position);
            const float fraction = static_cast<float>(note.position - static_cast<double>(index));
            const float value = data.Between(index, index + 1, fraction);
            sample += value * note.gain * layerGain * note.release;
            note.position += note.rate;
            if (note.holdSamples > 0.0)
            {
                note.holdSamples -= 1.0;
            }
            else
            {
                note.release -= _releasePerSample;
            }
        }
    }
}

bool MusicVoice::HasActiveNotes() const
{
    return std::any_of(_notes.begin(), _notes.end(), [](const Note& n) { return n.isActive; });
}

} // namespace engine
