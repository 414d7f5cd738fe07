#include "engine/render/Sprite.h"

#include "engine/render/Texture.h"

#include <algorithm>

namespace engine
{
namespace
{

PixelRect ClipToTexture(PixelRect region, const Texture& texture)
{
    const int left = std::clamp(region.x, 0, texture.Width());
    const int top = std::clamp(region.y, 0, texture.Height());
    const int right = std::clamp(region.x + std::max(region.width, 0), left, texture.Width());
    const int bottom = std::clamp(region.y + std::max(region.height, 0), top, texture.Height());
    return {left, top, right - left, bottom - top};
}

} // namespace

std::unique_ptr<Sprite> Sprite::Create(const Texture& texture, PixelRect region, Vec2 pivot,
                                       float pixelsPerUnit, std::string name)
{
    return std::make_unique<Sprite>(Key{}, texture, region, pivot, pixelsPerUnit, std::move(name));
}

std::unique_ptr<Sprite> Sprite::FromTexture(const Texture& texture, std::string name)
{
    return Create(texture, {0, 0, texture.Width(), texture.Height()}, {0.5f, 0.5f}, 1.0f,
                  std::move(name));
}

Sprite::Sprite(Key, const Texture& texture, PixelRect region, Vec2 pivot, float pixelsPerUnit,
               std::string name)
    : _texture(&texture), _region(ClipToTexture(region, texture)), _pivot(pivot),
      _pixelsPerUnit(pixelsPerUnit > 0.0f ? pixelsPerUnit : 1.0f), _name(std::move(name))
{
}

const Texture* Sprite::GetTexture() const
{
    return _texture.Get();
}

Vec2 Sprite::Size() const
{
    return {static_cast<float>(_region.width) / _pixelsPerUnit,
            static_cast<float>(_region.height) / _pixelsPerUnit};
}

Rect Sprite::LocalBounds() const
{
    const Vec2 size = Size();
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

UvRect Sprite::Uv() const
{
    const Texture* texture = _texture.Get();
    if (texture == nullptr)
    {
        return {};
    }
    const float width = static_cast<float>(texture->Width());
    const float height = static_cast<float>(texture->Height());
    return {static_cast<float>(_region.x) / width, static_cast<float>(_region.y) / height,
            static_cast<float>(_region.x + _region.width) / width,
            static_cast<float>(_region.y + _region.height) / height};
}

} // namespace engine
