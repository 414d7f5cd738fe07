#include "ui/rigs/RigPainter.h"

#include "engine/json/ObjectMapping.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/skeleton/SkeletonAtlas.h"
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace game
{

namespace
{

struct PartJson
{
    std::string name;
    std::string shape = "ellipse";
    float width = 10.0f;
    float height = 10.0f;
    float radius = 0.0f;
    std::vector<std::array<float, 2>> points;
    std::string fill = "ffffff";
    std::string outline = "000000";
    float line = 0.0f;
    float shade = 0.0f;

    void Describe(engine::ObjectMapper& m)
    {
        m.Field("name", name);
        m.Field("shape", shape);
        m.Field("width", width);
        m.Field("height", height);
        m.Field("radius", radius);
        m.Field("points", points);
        m.Field("fill", fill);
        m.Field("outline", outline);
        m.Field("line", line);
        m.Field("shade", shade);
    }
};

struct PartsJson
{
    std::vector<PartJson> parts;

    void Describe(engine::ObjectMapper& m) { m.Field("parts", parts); }
};

// Parts larger than this are refused, so that a slip in a file cannot ask for a huge texture.
constexpr float MAX_PART_SIZE = 1024.0f;
constexpr int ATLAS_WIDTH = 1024;
// Clear pixels around each part, so that smoothing never samples a neighbour.
constexpr int PADDING = 2;
constexpr int SAMPLES = 4;

bool ParseHex(std::string_view text, engine::Color& color)
{
    if (text.size() != 6 && text.size() != 8)
    {
        return false;
    }
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 0; i < text.size() / 2; ++i)
    {
        int value = 0;
        for (std::size_t k = 0; k < 2; ++k)
        {
            const char c = text[i * 2 + k];
            int digit = -1;
            if (c >= '0' && c <= '9')
            {
                digit = c - '0';
            }
            else if (c >= 'a' && c <= 'f')
            {
                digit = c - 'a' + 10;
            }
            else if (c >= 'A' && c <= 'F')
            {
                digit = c - 'A' + 10;
            }
            if (digit < 0)
            {
                return false;
            }
            value = value * 16 + digit;
        }
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    color = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

float SegmentDistance(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b)
{
    const engine::Vec2 ab = b - a;
    const engine::Vec2 ap = p - a;
    const float length = ab.x * ab.x + ab.y * ab.y;
    const float t =
        length > 0.0f ? std::clamp((ap.x * ab.x + ap.y * ab.y) / length, 0.0f, 1.0f) : 0.0f;
    const engine::Vec2 closest = a + ab * t;
    return std::hypot(p.x - closest.x, p.y - closest.y);
}

// Negative inside the part, positive outside, roughly the distance to its edge.
float SignedDistance(const RigPart& part, engine::Vec2 p)
{
    const float hw = part.width * 0.5f;
    const float hh = part.height * 0.5f;
    switch (part.shape)
    {
    case PartShape::Ellipse:
    {
        const float nx = (p.x - hw) / hw;
        const float ny = (p.y - hh) / hh;
        return (std::sqrt(nx * nx + ny * ny) - 1.0f) * std::min(hw, hh);
    }
    case PartShape::Rect:
    {
        const float r = std::min({part.radius, hw, hh});
        const float qx = std::fabs(p.x - hw) - (hw - r);
        const float qy = std::fabs(p.y - hh) - (hh - r);
        const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
        return outside + std::min(std::max(qx, qy), 0.0f) - r;
    }
    case PartShape::Polygon:
    {
        bool inside = false;
        float nearest = 1.0e9f;
        const std::size_t n = part.points.size();
        for (std::size_t i = 0, j = n - 1; i < n; j = i++)
        {
            const engine::Vec2 a = part.points[i];
            const engine::Vec2 b = part.points[j];
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            {
                inside = !inside;
            }
            nearest = std::min(nearest, SegmentDistance(p, a, b));
        }
        return inside ? -nearest : nearest;
    }
    }
    return 1.0f;
}

void PaintPart(const RigPart& part, int left, int top, int width, int height,
               std::vector<std::uint8_t>& pixels)
{
    const float step = 1.0f / SAMPLES;
    for (int py = 0; py < height; ++py)
    {
        for (int px = 0; px < width; ++px)
        {
            float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;
            for (int sy = 0; sy < SAMPLES; ++sy)
            {
                for (int sx = 0; sx < SAMPLES; ++sx)
                {
                    // Rows run from the top in the texture and y runs up in the part.
                    const engine::Vec2 p{static_cast<float>(px) + (sx + 0.5f) * step,
                                         static_cast<float>(height - py) - (sy + 0.5f) * step};
                    const float d = SignedDistance(part, p);
                    if (d > 0.0f)
                    {
                        continue;
                    }
                    engine::Color c;
                    if (d > -part.line)
                    {
                        c = part.outline;
                    }
                    else
                    {
                        const float dark = part.shade * (1.0f - p.y / part.height);
                        c = {part.fill.r * (1.0f - dark), part.fill.g * (1.0f - dark),
                             part.fill.b * (1.0f - dark), part.fill.a};
                    }
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                }
            }
            if (a <= 0.0f)
            {
                continue;
            }
            const float count = static_cast<float>(SAMPLES * SAMPLES);
            const std::size_t at = (static_cast<std::size_t>(top + py) * ATLAS_WIDTH +
                                    static_cast<std::size_t>(left + px)) *
                                   engine::Texture::BYTES_PER_PIXEL;
            auto byte = [](float v)
            { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
            // Straight alpha: the colour is the average of the covered samples.
            pixels[at] = byte(r / a);
            pixels[at + 1] = byte(g / a);
            pixels[at + 2] = byte(b / a);
            pixels[at + 3] = byte(a / count);
        }
    }
}

} // namespace

std::vector<RigPart> RigPainter::ReadParts(std::string_view rigJson, std::string_view rigName)
{
    PartsJson json;
    try
    {
        engine::FromJsonText(rigJson, json);
    }
    catch (const engine::JsonMappingError& error)
    {
        throw engine::SkeletonError("Skeleton '" + std::string(rigName) +
                                    "': its parts cannot be read: " + error.what());
    }
    std::vector<RigPart> parts;
    for (const PartJson& in : json.parts)
    {
        auto fail = [&](const std::string& what)
        {
            throw engine::SkeletonError("Skeleton '" + std::string(rigName) + "': the part '" +
                                        in.name + "' " + what);
        };
        RigPart part;
        part.name = in.name;
        if (in.shape == "ellipse")
        {
            part.shape = PartShape::Ellipse;
        }
        else if (in.shape == "rect")
        {
            part.shape = PartShape::Rect;
        }
        else if (in.shape == "polygon")
        {
            part.shape = PartShape::Polygon;
            if (in.points.size() < 3)
            {
                fail("needs at least three points");
            }
        }
        else
        {
            fail("has the unknown shape '" + in.shape + "'");
        }
        if (!(in.width >= 1.0f && in.width <= MAX_PART_SIZE && in.height >= 1.0f &&
              in.height <= MAX_PART_SIZE))
        {
            fail("has a size outside 1 to 1024");
        }
        part.width = in.width;
        part.height = in.height;
        part.radius = std::max(in.radius, 0.0f);
        for (const auto& point : in.points)
        {
            part.points.push_back({point[0], point[1]});
        }
        if (!ParseHex(in.fill, part.fill) || !ParseHex(in.outline, part.outline))
        {
            fail("has a colour that is not RRGGBB or RRGGBBAA");
        }
        part.line = std::max(in.line, 0.0f);
        part.shade = std::clamp(in.shade, 0.0f, 1.0f);
        parts.push_back(std::move(part));
    }
    return parts;
}

std::unique_ptr<engine::SkeletonAtlas> RigPainter::Paint(const std::vector<RigPart>& parts,
                                                         std::string_view rigName)
{
    struct Placed
    {
        const RigPart* part;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };
    std::vector<Placed> placed;
    for (const RigPart& part : parts)
    {
        placed.push_back({&part, 0, 0, static_cast<int>(std::ceil(part.width)),
                          static_cast<int>(std::ceil(part.height))});
    }
    // Shelves, tallest parts first, so that rows waste little height.
    std::vector<Placed*> order;
    for (Placed& p : placed)
    {
        order.push_back(&p);
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const Placed* a, const Placed* b) { return a->height > b->height; });
    int x = PADDING;
    int y = PADDING;
    int rowHeight = 0;
    for (Placed* p : order)
    {
        if (x + p->width + PADDING > ATLAS_WIDTH)
        {
            x = PADDING;
            y += rowHeight + PADDING;
            rowHeight = 0;
        }
        p->x = x;
        p->y = y;
        x += p->width + PADDING;
        rowHeight = std::max(rowHeight, p->height);
    }
    const int height = std::max(1, y + rowHeight + PADDING);
    // Painted when the figure is first drawn: many rigs are read at the start, few are on show.
    struct Spot
    {
        std::size_t part;
        int x;
        int y;
        int width;
        int height;
    };
    std::vector<Spot> spots;
    for (const Placed& p : placed)
    {
        spots.push_back(
            {static_cast<std::size_t>(p.part - parts.data()), p.x, p.y, p.width, p.height});
    }
    auto paint = [parts, spots = std::move(spots), height]
    {
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(ATLAS_WIDTH) *
                                             static_cast<std::size_t>(height) *
                                             engine::Texture::BYTES_PER_PIXEL,
                                         0);
        for (const Spot& spot : spots)
        {
            PaintPart(parts[spot.part], spot.x, spot.y, spot.width, spot.height, pixels);
        }
        return pixels;
    };
    auto atlas = std::make_unique<engine::SkeletonAtlas>();
    const engine::Texture& texture = atlas->KeepTexture(engine::Texture::Painted(
        ATLAS_WIDTH, height, std::move(paint), "rig " + std::string(rigName)));
    for (const Placed& p : placed)
    {
        atlas->Add(p.part->name, engine::Sprite::Create(texture, {p.x, p.y, p.width, p.height},
                                                        {0.5f, 0.5f}, 1.0f, p.part->name));
    }
    return atlas;
}

} // namespace game
