/*
 * Draws vector shapes and text with Cairo into an ARGB32 image and converts the result to straight
 * RGBA bytes. All drawing goes through one Cairo context, which carries the current path,
 * transform, clip, source and font, so the effect of a call depends on those made before it. Shape
 * calls add to the path, and fills and strokes then paint it. Text replaces the current path with
 * its glyphs. Pixels copies the image out and leaves the canvas as it was, so drawing can go on
 * afterwards.
 */
#include "engine/assets/Painter.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace engine
{
namespace
{

double Radians(float degrees)
{
    return static_cast<double>(degrees) * std::numbers::pi / 180.0;
}

void AddStop(cairo_pattern_t* pattern, double offset, Color color)
{
    cairo_pattern_add_color_stop_rgba(pattern, offset, color.r, color.g, color.b, color.a);
}

} // namespace

// Keeps the Cairo types out of the header and owns both objects. The null checks let it clean up
// when the constructor stops part way.
struct Painter::Surface
{
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;

    ~Surface()
    {
        if (cr != nullptr)
        {
            cairo_destroy(cr);
        }
        if (surface != nullptr)
        {
            cairo_surface_destroy(surface);
        }
    }
};

Painter::Painter(int width, int height) : _width(width), _height(height)
{
    if (width <= 0 || height <= 0)
    {
        throw std::invalid_argument("A painter needs a positive size, not " +
                                    std::to_string(width) + " x " + std::to_string(height));
    }
    _surface = std::make_unique<Surface>();
    _surface->surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    _surface->cr = cairo_create(_surface->surface);
    // Checking the context covers the surface as well, because a context created on a failed
    // surface carries that surface's error.
    if (cairo_status(_surface->cr) != CAIRO_STATUS_SUCCESS)
    {
        throw std::runtime_error(std::string("Cairo could not make a surface: ") +
                                 cairo_status_to_string(cairo_status(_surface->cr)));
    }
    // Round joins keep sharp corners, such as those of stroked glyphs, from growing long spikes.
    cairo_set_line_join(_surface->cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(_surface->cr, CAIRO_LINE_CAP_ROUND);
}

Painter::~Painter() = default;

// Saves the transform, clip, source, line settings and font, but not the current path: a path
// built between Save and Restore is still there afterwards.
void Painter::Save()
{
    cairo_save(_surface->cr);
}
void Painter::Restore()
{
    cairo_restore(_surface->cr);
}
// Transforms act on coordinates given later, and the newest is applied first. After Translate(10,
// 0) and Scale(2, 2) a point at x = 3 lands at 16; in the opposite order it lands at 26.
void Painter::Translate(float x, float y)
{
    cairo_translate(_surface->cr, x, y);
}
void Painter::Rotate(float degrees)
{
    cairo_rotate(_surface->cr, Radians(degrees));
}
void Painter::Scale(float x, float y)
{
    cairo_scale(_surface->cr, x, y);
}
// A new clip is intersected with the one in force, so it can shrink the drawable area but not
// widen it.
void Painter::Clip()
{
    cairo_clip(_surface->cr);
}

void Painter::NewPath()
{
    cairo_new_path(_surface->cr);
}
void Painter::MoveTo(float x, float y)
{
    cairo_move_to(_surface->cr, x, y);
}
void Painter::LineTo(float x, float y)
{
    cairo_line_to(_surface->cr, x, y);
}
void Painter::CurveTo(float x1, float y1, float x2, float y2, float x3, float y3)
{
    cairo_curve_to(_surface->cr, x1, y1, x2, y2, x3, y3);
}
// If the path has a current point, Cairo joins it to the start of the arc with a line. An end
// angle below the start is raised by full turns, so 270 to 0 runs from 270 to 360.
void Painter::Arc(float cx, float cy, float radius, float fromDegrees, float toDegrees)
{
    cairo_arc(_surface->cr, cx, cy, radius, Radians(fromDegrees), Radians(toDegrees));
}
void Painter::ClosePath()
{
    cairo_close_path(_surface->cr);
}
void Painter::Rectangle(float x, float y, float width, float height)
{
    cairo_rectangle(_surface->cr, x, y, width, height);
}

void Painter::RoundedRectangle(float x, float y, float width, float height, float radius)
{
    // The radius is held between 0 and half the shorter side, so opposite corners cannot overlap:
    // 100 x 20 with radius 50 uses 10, which gives a pill shape.
    const float r = std::max(0.0f, std::min({radius, width / 2.0f, height / 2.0f}));
    cairo_t* cr = _surface->cr;
    // Starts a separate outline, so no line is drawn from an earlier current point. Cairo then
    // joins the four corner arcs with straight sides, clockwise from the top right.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + width - r, y + r, r, Radians(-90), 0);
    cairo_arc(cr, x + width - r, y + height - r, r, 0, Radians(90));
    cairo_arc(cr, x + r, y + height - r, r, Radians(90), Radians(180));
    cairo_arc(cr, x + r, y + r, r, Radians(180), Radians(270));
    cairo_close_path(cr);
}

void Painter::Circle(float cx, float cy, float radius)
{
    cairo_new_sub_path(_surface->cr);
    cairo_arc(_surface->cr, cx, cy, radius, 0, 2 * std::numbers::pi);
    cairo_close_path(_surface->cr);
}

void Painter::Ellipse(float cx, float cy, float rx, float ry)
{
    // Scaling by zero would give a matrix that cannot be inverted and put the context into a
    // lasting error state, so a flat ellipse adds nothing.
    if (rx <= 0.0f || ry <= 0.0f)
    {
        return;
    }
    cairo_t* cr = _surface->cr;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_close_path(cr);
    // The path keeps its shape when the scale is undone, and undoing it before any stroke keeps
    // the line from being stretched with the ellipse.
    cairo_restore(cr);
}

void Painter::Polygon(std::span<const Vec2> points)
{
    if (points.empty())
    {
        return;
    }
    cairo_move_to(_surface->cr, points[0].x, points[0].y);
    for (std::size_t i = 1; i < points.size(); ++i)
    {
        cairo_line_to(_surface->cr, points[i].x, points[i].y);
    }
    cairo_close_path(_surface->cr);
}

void Painter::Star(float cx, float cy, float outerRadius, float innerRadius, int points)
{
    if (points < 2)
    {
        return;
    }
    for (int i = 0; i < points * 2; ++i)
    {
        // Tips and notches alternate at equal steps of half a tip's share of the circle. With 5
        // points there are 10 corners 36 degrees apart: a tip at -90, which is up because y grows
        // downwards, then a notch at -54.
        const double angle = -std::numbers::pi / 2 + std::numbers::pi * i / points;
        const double radius = (i % 2 == 0) ? outerRadius : innerRadius;
        const double x = cx + radius * std::cos(angle);
        const double y = cy + radius * std::sin(angle);
        if (i == 0)
        {
            cairo_move_to(_surface->cr, x, y);
        }
        else
        {
            cairo_line_to(_surface->cr, x, y);
        }
    }
    cairo_close_path(_surface->cr);
}

void Painter::SetSource(Color color)
{
    cairo_set_source_rgba(_surface->cr, color.r, color.g, color.b, color.a);
}

void Painter::Fill(Color color, bool keepPath)
{
    SetSource(color);
    keepPath ? cairo_fill_preserve(_surface->cr) : cairo_fill(_surface->cr);
}

// The end points are read in the current transform, as path coordinates are. Areas beyond either
// end take the nearer end colour.
void Painter::FillLinear(Vec2 from, Vec2 to, Color first, Color second, bool keepPath)
{
    cairo_pattern_t* pattern = cairo_pattern_create_linear(from.x, from.y, to.x, to.y);
    AddStop(pattern, 0.0, first);
    AddStop(pattern, 1.0, second);
    cairo_set_source(_surface->cr, pattern);
    keepPath ? cairo_fill_preserve(_surface->cr) : cairo_fill(_surface->cr);
    // The context holds its own reference to the pattern, so this gives up just the local one.
    cairo_pattern_destroy(pattern);
}

void Painter::FillRadial(Vec2 centre, float radius, Color inner, Color outer, bool keepPath)
{
    cairo_pattern_t* pattern =
        cairo_pattern_create_radial(centre.x, centre.y, 0.0, centre.x, centre.y, radius);
    AddStop(pattern, 0.0, inner);
    AddStop(pattern, 1.0, outer);
    cairo_set_source(_surface->cr, pattern);
    keepPath ? cairo_fill_preserve(_surface->cr) : cairo_fill(_surface->cr);
    cairo_pattern_destroy(pattern);
}

void Painter::Stroke(Color color, float width, bool keepPath)
{
    SetSource(color);
    cairo_set_line_width(_surface->cr, width);
    keepPath ? cairo_stroke_preserve(_surface->cr) : cairo_stroke(_surface->cr);
}

void Painter::Clear(Color color)
{
    cairo_t* cr = _surface->cr;
    cairo_save(cr);
    // The default operator would blend the colour over the old pixels, and a transparent colour
    // would then change nothing. The source operator overwrites alpha too; the restore brings back
    // the previous operator and source.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    SetSource(color);
    cairo_paint(cr);
    cairo_restore(cr);
}

void Painter::ApplyFont(const PaintFont& font, float size)
{
    cairo_select_font_face(_surface->cr, font.family.c_str(),
                           font.isItalic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                           font.isBold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    // The floor of 1 keeps a zero or negative size from giving Cairo an unusable font matrix.
    cairo_set_font_size(_surface->cr, std::max(1.0f, size));
}

// Measures the ink at the font's full size, so surrounding spaces add no width and text made only
// of spaces measures zero. The copy into a string supplies the terminating null that Cairo needs.
Vec2 Painter::MeasureText(std::string_view utf8, const PaintFont& font)
{
    const std::string text(utf8);
    ApplyFont(font, font.size);
    cairo_text_extents_t extents;
    cairo_text_extents(_surface->cr, text.c_str(), &extents);
    return {static_cast<float>(extents.width), static_cast<float>(extents.height)};
}

void Painter::Text(std::string_view utf8, Vec2 centre, const PaintFont& font, Color fill,
                   float maxWidth, Color outline, float outlineWidth)
{
    if (utf8.empty())
    {
        return;
    }
    const std::string text(utf8);
    cairo_t* cr = _surface->cr;
    float size = font.size;
    ApplyFont(font, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    if (maxWidth > 0.0f && extents.x_advance > maxWidth)
    {
        // The fit goes by the advance, not the ink: size 30 with an advance of 150 and a limit of
        // 100 becomes 20. The extents are read again because the centring below needs those of the
        // new size.
        size *= maxWidth / static_cast<float>(extents.x_advance);
        ApplyFont(font, size);
        cairo_text_extents(cr, text.c_str(), &extents);
    }
    // Centre on the ink, not the advance, so a short word sits in the middle of its badge.
    const double x = centre.x - (extents.x_bearing + extents.width / 2.0);
    // The bearing runs from the baseline to the top of the ink and is negative above it: with
    // bearing -12 and height 12 the baseline goes 6 below the centre.
    const double y = centre.y - (extents.y_bearing + extents.height / 2.0);
    // Drops any path the caller left open, which would otherwise be painted together with the
    // glyphs.
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, text.c_str());
    if (outlineWidth > 0.0f && outline.a > 0.0f)
    {
        SetSource(outline);
        cairo_set_line_width(cr, outlineWidth);
        // The stroke straddles the glyph edge and the fill then covers its inner half, so with an
        // opaque fill a width of 4 shows about 2 pixels outside. The path is kept for that fill.
        cairo_stroke_preserve(cr);
    }
    SetSource(fill);
    cairo_fill(cr);
}

std::vector<std::uint8_t> Painter::Pixels() const
{
    // Cairo may hold drawing back, so it has to be flushed before the image memory is read
    // directly.
    cairo_surface_flush(_surface->surface);
    const unsigned char* data = cairo_image_surface_get_data(_surface->surface);
    const int stride = cairo_image_surface_get_stride(_surface->surface);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(_width) * _height * 4);
    std::uint8_t* out = pixels.data();
    for (int y = 0; y < _height; ++y)
    {
        // Rows are found by stride because Cairo may pad them beyond width x 4 bytes; the output
        // is packed without gaps.
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < _width; ++x)
        {
            // Cairo keeps premultiplied alpha in native-endian words; textures want it straight.
            const std::uint32_t argb = row[x];
            const std::uint32_t a = argb >> 24;
            std::uint32_t r = (argb >> 16) & 0xFF;
            std::uint32_t g = (argb >> 8) & 0xFF;
            std::uint32_t b = argb & 0xFF;
            // Alpha 0 would divide by zero and alpha 255 needs no change. Otherwise each channel
            // is divided by alpha with rounding: 64 at alpha 128 gives (16320 + 64) / 128 = 128.
            if (a != 0 && a != 255)
            {
                r = std::min<std::uint32_t>(255, (r * 255 + a / 2) / a);
                g = std::min<std::uint32_t>(255, (g * 255 + a / 2) / a);
                b = std::min<std::uint32_t>(255, (b * 255 + a / 2) / a);
            }
            out[0] = static_cast<std::uint8_t>(r);
            out[1] = static_cast<std::uint8_t>(g);
            out[2] = static_cast<std::uint8_t>(b);
            out[3] = static_cast<std::uint8_t>(a);
            out += 4;
        }
    }
    return pixels;
}

std::unique_ptr<Texture> Painter::ToTexture(std::string name) const
{
    return Texture::FromPixels(_width, _height, Pixels(), std::move(name));
}

} // namespace engine
