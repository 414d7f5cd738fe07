#pragma once

#include <cstdint>
#include <initializer_list>

namespace game
{

// Seed arithmetic of the run. Seeds and their offsets add with 32-bit wrap-around, so a seed
// near the top of the range gives a well-defined (negative) seed rather than overflowing; a
// seed reduced modulo n lands in 0..n-1 even when it is negative.
class Seeds
{
public:
    static std::int32_t Add(std::initializer_list<std::int64_t> terms)
    {
        std::uint32_t sum = 0;
        for (const std::int64_t term : terms)
        {
            sum += static_cast<std::uint32_t>(term);
        }
        return static_cast<std::int32_t>(sum);
    }

    // n must be positive.
    static std::int32_t FloorMod(std::int32_t seed, std::int32_t n)
    {
        const std::int64_t remainder = std::int64_t{seed} % n;
        return static_cast<std::int32_t>(remainder < 0 ? remainder + n : remainder);
    }
};

} // namespace game
