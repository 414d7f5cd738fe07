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

// One entropy source per thread: std::random_device is not safe to share between threads, and
// this keeps NewGuid free of locks.
std::array<std::uint8_t, 16> RandomBytes()
{
    thread_local std::random_device device;
    std::array<std::uint8_t, 16> bytes{};
    for (std::size_t i = 0; i < bytes.size(); i += 4)
    {
        const std::uint32_t word = device();
        bytes[i] = static_cast<std::uint8_t>(word);
        bytes[i + 1] = static_cast<std::uint8_t>(word >> 8);
        bytes[i + 2] = static_cast<std::uint8_t>(word >> 16);
        bytes[i + 3] = static_cast<std::uint8_t>(word >> 24);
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
