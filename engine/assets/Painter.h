#pragma once

#include "engine/Math.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

class Texture;

// How text is set by a painter: a fontconfig family, a size in pixels and a weight.
struct PaintFont
{
    std::string family = "DejaVu Sans";
    float size = 16.0f;
    bool isBold = false;
    bool isItalic = false;
};

// A small vector canvas that sprite recipes draw on, rasterised with anti-aliased edges into
// straight-alpha RGBA pixels. Coordinates are pixels with the origin at the top-left corner and
// y growing downwards; angles are degrees. Path calls build the current path, and a fill or a
// stroke consumes it unless told to keep it. The painter owns its pixels; ToTexture copies them.
class Painter
{
public:
    // Throws std::invalid_argument unless both sides are positive. Starts fully transparent.
    Painter(int width, int height);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }

    void Save();
    void Restore();
    void Translate(float x, float y);
    void Rotate(float degrees);
    void Scale(float x, float y);
    // Limits later drawing to the current path (until the matching Restore), consuming it.
    void Clip();

    void NewPath();
    void MoveTo(float x, float y);
    void LineTo(float x, float y);
    void CurveTo(float x1, float y1, float x2, float y2, float x3, float y3);
    // Clockwise on screen from the first angle to the second, 0 degrees pointing right.
    void Arc(float cx, float cy, float radius, float fromDegrees, float toDegrees);
    void ClosePath();
    void Rectangle(float x, float y, float width, float height);
    void RoundedRectangle(float x, float y, float width, float height, float radius);
    void Circle(float cx, float cy, float radius);
    void Ellipse(float cx, float cy, float rx, float ry);
    // A closed outline through the points.
    void Polygon(std::span<const Vec2> points);
    // A closed star of points tips between the two radii, the first tip straight up.
    void Star(float cx, float cy, float outerRadius, float innerRadius, int points);

    void Fill(Color color, bool keepPath = false);
    // Along the line from one point to the other, the first colour at from.
    void FillLinear(Vec2 from, Vec2 to, Color first, Color second, bool keepPath = false);
    void FillRadial(Vec2 centre, float radius, Color inner, Color outer, bool keepPath = false);
    void Stroke(Color color, float width, bool keepPath = false);
    // Covers everything (inside the clip) with the colour, replacing what was there.
    void Clear(Color color);

    // The width and height the text takes in this font.
    Vec2 MeasureText(std::string_view utf8, const PaintFont& font);
    // Draws one line centred on the point; with an outline width above 0 the glyphs get an
    // outline of that colour under their fill, which keeps light text legible on any ground.
    // Text wider than maxWidth (when positive) is set smaller until it fits.
    void Text(std::string_view utf8, Vec2 centre, const PaintFont& font, Color fill,
              float maxWidth = 0.0f, Color outline = Color::Clear(), float outlineWidth = 0.0f);

    // Straight (not premultiplied) RGBA, rows from the top.
    std::vector<std::uint8_t> Pixels() const;
    std::unique_ptr<Texture> ToTexture(std::string name) const;

private:
    struct Surface;

    void SetSource(Color color);
    void ApplyFont(const PaintFont& font, float size);

    int _width;
    int _height;
    std::unique_ptr<Surface> _surface;
};

} // namespace engine
