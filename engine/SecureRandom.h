#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace engine
{

// The operating system's cryptographically secure random source, for codes that must not be
// guessed (never for play: the run's draws use its seeded generator).
class SecureRandom
{
public:
    // Fills the bytes; throws std::runtime_error when the source cannot be read.
    static void Fill(std::span<std::uint8_t> bytes);
    // A number from 0 to bound - 1, each equally likely; bound must be 1 to 256.
    static std::uint32_t Below(std::uint32_t bound);
};

} // namespace engine
