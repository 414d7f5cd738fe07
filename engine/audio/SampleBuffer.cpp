#include "engine/audio/SampleBuffer.h"

#include <algorithm>
#include <cmath>

namespace engine
{

SampleBuffer::SampleBuffer(std::span<const float> samples)
{
    _samples.reserve(samples.size());
    for (const float sample : samples)
    {
        // A value that is not a number stores as silence rather than as whatever the
        // conversion makes of it; the clamp keeps the rounded value inside 16 bits.
        const float clipped = std::isnan(sample) ? 0.0f : std::clamp(sample, -1.0f, 1.0f);
        _samples.push_back(static_cast<std::int16_t>(std::lround(clipped * FULL_SCALE)));
    }
}

} // namespace engine
