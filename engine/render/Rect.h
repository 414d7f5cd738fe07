#pragma once

#include "engine/Math.h"

namespace engine
{

// An axis-aligned rectangle: its lowest corner and its size. In screen and target pixels the
// origin is the bottom-left corner and y grows upwards, the same way round as world space.
struct Rect
{
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    static constexpr Rect FromMinMax(Vec2 min, Vec2 max)
    {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }

    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + width, y + height}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr bool IsEmpty() const { return width <= 0.0f || height <= 0.0f; }
    // Edges count as inside, so a point on the border of two touching rectangles is in both.
    constexpr bool Contains(Vec2 p) const
    {
        return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height;
    }

    // The overlap of two rectangles; zero-sized when they do not meet.
    static constexpr Rect Intersect(const Rect& a, const Rect& b)
    {
        const float left = a.x > b.x ? a.x : b.x;
        const float bottom = a.y > b.y ? a.y : b.y;
        const float right = a.x + a.width < b.x + b.width ? a.x + a.width : b.x + b.width;
        const float top = a.y + a.height < b.y + b.height ? a.y + a.height : b.y + b.height;
        return {left, bottom, right > left ? right - left : 0.0f,
                top > bottom ? top - bottom : 0.0f};
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// Where a quad samples its texture, as fractions of the texture's size measured from its
// top-left corner (the order image files and GPUs keep rows in).
struct UvRect
{
    float left = 0.0f;
    float top = 0.0f;
    float right = 1.0f;
    float bottom = 1.0f;

    friend constexpr bool operator==(const UvRect&, const UvRect&) = default;
};

} // namespace engine
