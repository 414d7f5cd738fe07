#pragma once

#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/render/Rect.h"

#include <memory>
#include <string>

namespace engine
{

class Texture;

// A rectangle of a texture in whole pixels, measured from the texture's top-left corner.
struct PixelRect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(const PixelRect&, const PixelRect&) = default;
};

// A drawable piece of a texture: a region, a pivot and a scale. The pivot is the point the
// sprite is placed and turned about, as a fraction of the region from its bottom-left corner
// ((0.5, 0.5) is the centre). Pixels per unit sets the size in world units: a region 200
// pixels wide at 2 pixels per unit is 100 units wide. Sprites are owned like textures, by
// whoever made them; renderers and images keep a Handle and draw nothing once it is gone.
class Sprite final : public Tracked
{
public:
    class Key
    {
        friend class Sprite;
        Key() = default;
    };

    // The region is clipped to the texture; a pixels-per-unit that is not positive counts as 1.
    static std::unique_ptr<Sprite> Create(const Texture& texture, PixelRect region,
                                          Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 1.0f,
                                          std::string name = {});
    // The whole texture, pivot at the centre, one pixel per unit.
    static std::unique_ptr<Sprite> FromTexture(const Texture& texture, std::string name = {});

    Sprite(Key, const Texture& texture, PixelRect region, Vec2 pivot, float pixelsPerUnit,
           std::string name);

    // None once the texture is gone.
    const Texture* GetTexture() const;
    PixelRect Region() const { return _region; }
    Vec2 Pivot() const { return _pivot; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    const std::string& Name() const { return _name; }

    // The size in world units: the region over the pixels per unit.
    Vec2 Size() const;
    // The sprite's rectangle in its own space, placed so that the pivot is at the origin.
    Rect LocalBounds() const;
    // The region as texture coordinates, measured while the texture lives (its size may
    // change when its pixels are replaced).
    UvRect Uv() const;

private:
    Handle<const Texture> _texture;
    PixelRect _region;
    Vec2 _pivot;
    float _pixelsPerUnit;
    std::string _name;
};

} // namespace engine
