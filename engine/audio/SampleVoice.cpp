/*
 * Plays one rendered buffer from a fractional read position that persists between Render calls.
 * Each call reads the loop-end and pitch parameters once, then steps through the buffer, blending
 * neighbouring samples, until the block is full or a sound that no longer loops runs out.
 */
#include "engine/audio/SampleVoice.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace engine
{
namespace
{

// Gives the fallback when the index is negative or past the values.
float ParameterOr(std::span<const float> parameters, int index, float fallback)
{
    return index >= 0 && static_cast<std::size_t>(index) < parameters.size()
               ? parameters[static_cast<std::size_t>(index)]
               : fallback;
}

} // namespace

// The pointer must not be null, since Render dereferences it; an empty buffer is fine and ends at
// once.
SampleVoice::SampleVoice(std::shared_ptr<const SampleBuffer> samples, Controls controls)
    : _samples(std::move(samples)), _controls(controls)
{
}

bool SampleVoice::Render(std::span<float> out, std::span<const float> parameters)
{
    const SampleBuffer& data = *_samples;
    const double size = static_cast<double>(data.Size());
    if (data.Empty())
    {
        std::fill(out.begin(), out.end(), 0.0f);
        return false;
    }
    const bool keepsLooping =
        _controls.loops && ParameterOr(parameters, _controls.loopEndParameter, 0.0f) < 0.5f;
    // A value of 2 at one semitone per unit gives a rate of 1.122, which raises the pitch and
    // shortens the sound alike.
    const double rate = _controls.pitchParameter >= 0
                            ? std::exp2(ParameterOr(parameters, _controls.pitchParameter, 0.0f) *
                                        _controls.semitonesPerUnit / 12.0)
                            : 1.0;

    for (std::size_t i = 0; i < out.size(); ++i)
    {
        if (_position >= size)
        {
            if (!keepsLooping)
            {
                std::fill(out.begin() + static_cast<std::ptrdiff_t>(i), out.end(), 0.0f);
                return false;
            }
            // Keeps the fraction past the end, so the loop stays in time: 100.5 in a buffer of 100
            // becomes 0.5.
            _position = std::fmod(_position, size);
        }
        const auto index = static_cast<std::size_t>(_position);
        const float fraction = static_cast<float>(_position - static_cast<double>(index));
        // The last sample blends into the first while looping, which closes the seam; otherwise it
        // blends with itself and nothing past the end is read.
        const std::size_t next = index + 1 < data.Size() ? index + 1 : (keepsLooping ? 0 : index);
        out[i] = data.Between(index, next, fraction);
        _position += rate;
    }
    return true;
}

} // namespace engine
