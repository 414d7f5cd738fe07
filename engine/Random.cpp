#include "engine/Random.h"

#include <random>
#include <string>

namespace engine
{
namespace
{

constexpr std::uint8_t STATE_VERSION = 1;
constexpr std::array<std::uint8_t, 4> STATE_MAGIC = {'N', 'C', 'R', 'G'};

std::uint32_t RotateLeft(std::uint32_t x, int k)
{
    return (x << k) | (x >> (32 - k));
}

std::uint64_t SplitMix64(std::uint64_t& x)
{
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

} // namespace

Random::Random(std::int32_t seed)
{
    std::uint64_t x = static_cast<std::uint32_t>(seed);
    std::uint64_t a = SplitMix64(x);
    std::uint64_t b = SplitMix64(x);
    _state = {static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(a >> 32),
              static_cast<std::uint32_t>(b), static_cast<std::uint32_t>(b >> 32)};
    if (_state[0] == 0 && _state[1] == 0 && _state[2] == 0 && _state[3] == 0)
    {
        _state[0] = 1; // xoshiro must never hold the all-zero state
    }
}

Random Random::Unseeded()
{
    std::random_device device;
    return Random(static_cast<std::int32_t>(device()));
}

std::uint32_t Random::NextUInt32()
{
    const std::uint32_t result = RotateLeft(_state[1] * 5, 7) * 9;
    const std::uint32_t t = _state[1] << 9;
    _state[2] ^= _state[0];
    _state[3] ^= _state[1];
    _state[1] ^= _state[2];
    _state[0] ^= _state[3];
    _state[2] ^= t;
    _state[3] = RotateLeft(_state[3], 11);
    return result;
}

// Lemire's unbiased bounded draw; range is at most 2^32.
std::uint32_t Random::NextBelow(std::uint64_t range)
{
    if (range <= 1)
    {
        return 0;
    }
    if (range == (1ULL << 32))
    {
        return NextUInt32();
    }
    const auto range32 = static_cast<std::uint32_t>(range);
    std::uint64_t m = static_cast<std::uint64_t>(NextUInt32()) * range32;
    auto low = static_cast<std::uint32_t>(m);
    if (low < range32)
    {
        const std::uint32_t threshold = (0u - range32) % range32;
        while (low < threshold)
        {
            m = static_cast<std::uint64_t>(NextUInt32()) * range32;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<std::uint32_t>(m >> 32);
}

std::int32_t Random::Next()
{
    while (true)
    {
        const std::uint32_t value = NextUInt32() >> 1;
        if (value != 0x7FFFFFFFu)
        {
            return static_cast<std::int32_t>(value);
        }
    }
}

std::int32_t Random::Next(std::int32_t maxExclusive)
{
    if (maxExclusive < 0)
    {
        throw std::invalid_argument("Random::Next: negative maximum " +
                                    std::to_string(maxExclusive));
    }
    return static_cast<std::int32_t>(NextBelow(static_cast<std::uint64_t>(maxExclusive)));
}

std::int32_t Random::Next(std::int32_t minInclusive, std::int32_t maxExclusive)
{
    if (maxExclusive < minInclusive)
    {
        throw std::invalid_argument("Random::Next: maximum " + std::to_string(maxExclusive) +
                                    " below minimum " + std::to_string(minInclusive));
    }
    const std::uint64_t range = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) -
                                                           static_cast<std::int64_t>(minInclusive));
    return static_cast<std::int32_t>(static_cast<std::int64_t>(minInclusive) + NextBelow(range));
}

double Random::NextDouble()
{
    // 53 random bits from two draws, scaled into [0, 1).
    const std::uint64_t high = NextUInt32() >> 5;
    const std::uint64_t low = NextUInt32() >> 6;
    return static_cast<double>((high << 26) | low) * (1.0 / 9007199254740992.0);
}

std::vector<std::uint8_t> Random::SaveState() const
{
    std::vector<std::uint8_t> bytes(STATE_MAGIC.begin(), STATE_MAGIC.end());
    bytes.push_back(STATE_VERSION);
    for (std::uint32_t word : _state)
    {
        for (int shift = 0; shift < 32; shift += 8)
        {
            bytes.push_back(static_cast<std::uint8_t>(word >> shift));
        }
    }
    return bytes;
}

Random Random::LoadState(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() != STATE_SIZE)
    {
        throw RandomStateError("generator state has " + std::to_string(bytes.size()) +
                               " bytes, expected " + std::to_string(STATE_SIZE));
    }
    for (std::size_t i = 0; i < STATE_MAGIC.size(); ++i)
    {
        if (bytes[i] != STATE_MAGIC[i])
        {
            throw RandomStateError("generator state is not ours (bad signature)");
        }
    }
    if (bytes[4] != STATE_VERSION)
    {
        throw RandomStateError("generator state has unknown version " + std::to_string(bytes[4]));
    }
    Random random;
    for (std::size_t w = 0; w < 4; ++w)
    {
        std::uint32_t word = 0;
        for (std::size_t b = 0; b < 4; ++b)
        {
            word |= static_cast<std::uint32_t>(bytes[5 + w * 4 + b]) << (8 * b);
        }
        random._state[w] = word;
    }
    if (random._state == std::array<std::uint32_t, 4>{})
    {
        throw RandomStateError("generator state is all zero");
    }
    return random;
}

} // namespace engine
