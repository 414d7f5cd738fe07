#pragma once

#include <cstdint>

namespace engine
{
class Sprite;
}

namespace game
{

// The small pictures the game's particles are made of.
enum class ParticleShape : std::uint8_t
{
    SoftDot,
    Smoke,
    Spark,
    Star,
    Flake,
    Ring,
    Square,
    Drop,
};

// The particle pictures, drawn by code once, on first use, as white shapes with soft edges
// that each particle tints. They live for the whole process and are shared by every effect.
class EffectSprites
{
public:
    // Pixels on a side of every particle picture; at one pixel per unit that is also its size
    // in world units before a particle scales it.
    static constexpr int SIZE = 64;

    static const engine::Sprite& Get(ParticleShape shape);
};

} // namespace game
