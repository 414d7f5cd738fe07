#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine
{

// A rendered mono sound as it is kept for playing: 16-bit samples, half the memory of floats
// and still far finer than anything the mix can tell apart. Values outside -1..1 are clipped
// to full scale when stored; reading gives floats in -1..1 again.
class SampleBuffer
{
public:
    // Full scale: -1 and 1 are stored as -FULL_SCALE and FULL_SCALE.
    static constexpr float FULL_SCALE = 32767.0f;

    SampleBuffer() = default;
    explicit SampleBuffer(std::span<const float> samples);

    std::size_t Size() const { return _samples.size(); }
    bool Empty() const { return _samples.empty(); }

    float operator[](std::size_t index) const { return static_cast<float>(_samples[index]) * STEP; }

    // The value a fraction (0..1) of the way from one sample to another, for playing at
    // another rate; scaled once rather than for each end.
    float Between(std::size_t from, std::size_t to, float fraction) const
    {
        const auto start = static_cast<float>(_samples[from]);
        return (start + (static_cast<float>(_samples[to]) - start) * fraction) * STEP;
    }

private:
    static constexpr float STEP = 1.0f / FULL_SCALE;

    std::vector<std::int16_t> _samples;
};

} // namespace engine
