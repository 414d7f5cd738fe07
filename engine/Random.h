#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace engine
{

// Raised when a saved generator state cannot be restored (truncated, foreign or of an unknown
// version). Callers that load outside data catch it and report a clear error.
class RandomStateError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A seeded pseudo-random generator (xoshiro128**) whose sequence depends only on its seed, on
// every compiler and platform: no standard-library distributions are involved. Replays and the
// daily run rely on this.
class Random
{
public:
    explicit Random(std::int32_t seed);

    // A generator seeded from the operating system, for randomness that need not replay.
    static Random Unseeded();

    // A non-negative number below 2^31 - 1.
    std::int32_t Next();
    // A number from 0 to maxExclusive - 1; 0 when maxExclusive is 0. Negative bounds throw.
    std::int32_t Next(std::int32_t maxExclusive);
    // A number from minInclusive to maxExclusive - 1; minInclusive when both are equal.
    // A maximum below the minimum throws.
    std::int32_t Next(std::int32_t minInclusive, std::int32_t maxExclusive);
    // A number in [0, 1).
    double NextDouble();

    // The complete state as a fixed, versioned layout: "NCRG", a version byte, then the four
    // 32-bit state words little-endian.
    std::vector<std::uint8_t> SaveState() const;
    static Random LoadState(std::span<const std::uint8_t> bytes);

    static constexpr std::size_t STATE_SIZE = 21;

    friend bool operator==(const Random&, const Random&) = default;

private:
    Random() = default;
    std::uint32_t NextUInt32();
    std::uint32_t NextBelow(std::uint64_t range);

    std::array<std::uint32_t, 4> _state{};
};

} // namespace engine
