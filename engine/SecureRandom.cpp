#include "engine/SecureRandom.h"

#include <cerrno>
#include <stdexcept>
#include <sys/random.h>

namespace engine
{

void SecureRandom::Fill(std::span<std::uint8_t> bytes)
{
    std::size_t filled = 0;
    while (filled < bytes.size())
    {
        const ssize_t got = ::getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (got < 0)
        {
            if (errno == EINTR)
            {
                continue;
            }
            throw std::runtime_error("the system's random source cannot be read");
        }
        filled += static_cast<std::size_t>(got);
    }
}

std::uint32_t SecureRandom::Below(std::uint32_t bound)
{
    if (bound == 0 || bound > 256)
    {
        throw std::invalid_argument("SecureRandom::Below takes a bound of 1 to 256");
    }
    // Bytes past the last whole multiple of the bound are drawn again, so that no value is
    // more likely than another.
    const std::uint32_t limit = 256 - 256 % bound;
    for (;;)
    {
        std::uint8_t byte = 0;
        Fill(std::span<std::uint8_t>(&byte, 1));
        if (byte < limit)
        {
            return byte % bound;
        }
    }
}

} // namespace engine
