#include "ui/vfx/EffectSprites.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace game
{
namespace
{

constexpr std::size_t SHAPE_COUNT = 8;

float Clamp01(float v)
{
    return std::clamp(v, 0.0f, 1.0f);
}

// How opaque the shape is at a point; x and y run from -1 to 1 across the picture, y up.
float Coverage(ParticleShape shape, float x, float y)
{
    const float r = std::sqrt(x * x + y * y);
    switch (shape)
    {
    case ParticleShape::SoftDot:
        return std::pow(Clamp01(1.0f - r), 2.0f);
    case ParticleShape::Smoke:
    {
        // Lumpy rather than round, so that overlapping puffs do not look like discs.
        const float lumps = 0.8f + 0.2f * std::sin(x * 7.0f + 1.3f) * std::cos(y * 6.0f - 0.4f);
        return std::pow(Clamp01(1.0f - r), 1.5f) * lumps;
    }
    case ParticleShape::Spark:
    {
        // A streak along +x, so that a particle turned to its heading trails behind itself.
        const float d = std::sqrt(x * x + (y * 5.0f) * (y * 5.0f));
        return std::pow(Clamp01(1.0f - d), 1.2f);
    }
    case ParticleShape::Star:
    {
        const float arms = std::pow(std::fabs(x), 0.5f) + std::pow(std::fabs(y), 0.5f);
        const float glow = 0.5f * std::pow(Clamp01(1.0f - r * 1.6f), 2.0f);
        return Clamp01(Clamp01((1.0f - arms) * 2.5f) + glow);
    }
    case ParticleShape::Flake:
    {
        const float angle = std::atan2(y, x);
        const float arms = std::pow(std::fabs(std::cos(3.0f * angle)), 8.0f);
        return Clamp01((1.0f - r) * 3.0f) * (0.25f + 0.75f * arms);
    }
    case ParticleShape::Ring:
        return Clamp01(1.0f - std::fabs(r - 0.72f) * 7.0f);
    case ParticleShape::Square:
        return Clamp01((0.85f - std::max(std::fabs(x), std::fabs(y))) * 16.0f);
    case ParticleShape::Drop:
    {
        // Round at the bottom, drawn out to a point at the top.
        const float width = 0.45f * Clamp01((1.0f - y) * 0.6f + 0.2f);
        const float dx = x / std::max(0.05f, width);
        const float d = std::sqrt(dx * dx + y * y);
        return Clamp01((1.0f - d) * 5.0f);
    }
    }
    return 0.0f;
}

std::unique_ptr<engine::Texture> Draw(ParticleShape shape)
{
    constexpr int size = EffectSprites::SIZE;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size * size * 4));
    for (int row = 0; row < size; ++row)
    {
        for (int column = 0; column < size; ++column)
        {
            // Pixel centres; rows run from the top.
            const float x = (static_cast<float>(column) + 0.5f) / size * 2.0f - 1.0f;
            const float y = 1.0f - (static_cast<float>(row) + 0.5f) / size * 2.0f;
            const float alpha = Clamp01(Coverage(shape, x, y));
            std::uint8_t* pixel = &pixels[static_cast<std::size_t>((row * size + column) * 4)];
            pixel[0] = pixel[1] = pixel[2] = 255;
            pixel[3] = static_cast<std::uint8_t>(std::lround(alpha * 255.0f));
        }
    }
    return engine::Texture::FromPixels(size, size, std::move(pixels),
                                       "particle-" + std::to_string(static_cast<int>(shape)));
}

struct Sheet
{
    std::array<std::unique_ptr<engine::Texture>, SHAPE_COUNT> textures;
    std::array<std::unique_ptr<engine::Sprite>, SHAPE_COUNT> sprites;

    Sheet()
    {
        for (std::size_t i = 0; i < SHAPE_COUNT; ++i)
        {
            textures[i] = Draw(static_cast<ParticleShape>(i));
            sprites[i] = engine::Sprite::FromTexture(*textures[i], textures[i]->Name());
        }
    }
};

} // namespace

const engine::Sprite& EffectSprites::Get(ParticleShape shape)
{
    static const Sheet sheet;
    return *sheet.sprites[std::min(static_cast<std::size_t>(shape), SHAPE_COUNT - 1)];
}

} // namespace game
