#pragma once

#include <climits>
#include <cmath>
#include <cstdint>

namespace game
{

// Whole-number steps of the damage and healing rules that must not overflow: content may stack
// adjusters without bound, and a signed overflow or an out-of-range float conversion would be
// undefined. Results saturate at the ends of int.
struct SafeMath
{
    static int Add(int a, int b) { return Clamp(static_cast<std::int64_t>(a) + b); }
    static int Subtract(int a, int b) { return Clamp(static_cast<std::int64_t>(a) - b); }
    // Toward zero, as a C cast would, but saturating instead of undefined out of range.
    static int Truncate(float value)
    {
        if (std::isnan(value))
        {
            return 0;
        }
        if (value >= 2147483648.0f)
        {
            return INT_MAX;
        }
        if (value <= -2147483648.0f)
        {
            return INT_MIN;
        }
        return static_cast<int>(value);
    }

private:
    static int Clamp(std::int64_t value)
    {
        return value > INT_MAX ? INT_MAX : (value < INT_MIN ? INT_MIN : static_cast<int>(value));
    }
};

} // namespace game
