/*
 * Computes an opaque RGB colour from hue, saturation and value, and a 32-bit hash from a name,
 * keeping no state.
 */
#include "ui/art/ArtPalette.h"

#include <cmath>

namespace game
{

engine::Color ArtPalette::Hsv(float hue, float saturation, float value)
{
    // The second fmod brings negative hues into range: -30 becomes 330, h is 5.5, and the default
    // sector mixes c into red and x into blue.
    const float h = std::fmod(std::fmod(hue, 360.0f) + 360.0f, 360.0f) / 60.0f;
    const float c = value * saturation;
    const float x = c * (1.0f - std::fabs(std::fmod(h, 2.0f) - 1.0f));
    const float m = value - c;
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(h))
    {
    case 0:
        r = c, g = x;
        break;
    case 1:
        r = x, g = c;
        break;
    case 2:
        g = c, b = x;
        break;
    case 3:
        g = x, b = c;
        break;
    case 4:
        r = x, b = c;
        break;
    default:
        r = c, b = x;
        break;
    }
    return {r + m, g + m, b + m, 1.0f};
}

std::uint32_t ArtPalette::NameHash(std::string_view name)
{
    std::uint32_t hash = 2166136261u;
    for (const char c : name)
    {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

} // namespace game
