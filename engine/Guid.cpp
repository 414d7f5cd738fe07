#include "engine/Guid.h"

#include <array>
#include <cstdint>
#include <random>

namespace engine
{
namespace
{

constexpr char HEX_DIGITS[] = "0123456789abcdef";
constexpr std::size_t GUID_LENGTH = 36;

// One generator per thread, seeded once from the operating system's entropy source: asking the
// system for every identifier made each new tile cost a system call. Each thread's own state
// keeps NewGuid free of locks, and a full-width seed keeps threads and processes apart.
std::array<std::uint8_t, 16> RandomBytes()
{
    thread_local std::mt19937_64 generator = []
    {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device(),
                           device(), device(), device(), device()};
        return std::mt19937_64(seed);
    }();
    std::array<std::uint8_t, 16> bytes{};
    for (std::size_t i = 0; i < bytes.size(); i += 8)
    {
        const std::uint64_t word = generator();
        for (std::size_t b = 0; b < 8; ++b)
        {
            bytes[i + b] = static_cast<std::uint8_t>(word >> (8 * b));
        }
    }
    return bytes;
}

} // namespace

std::string NewGuid()
{
    std::array<std::uint8_t, 16> bytes = RandomBytes();
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40); // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80); // RFC 4122 variant

    std::string text;
    text.reserve(GUID_LENGTH);
    for (std::size_t i = 0; i < bytes.size(); ++i)
    {
        if (i == 4 || i == 6 || i == 8 || i == 10)
        {
            text.push_back('-');
        }
        text.push_back(HEX_DIGITS[bytes[i] >> 4]);
        text.push_back(HEX_DIGITS[bytes[i] & 0x0F]);
    }
    return text;
}

} // namespace engine
