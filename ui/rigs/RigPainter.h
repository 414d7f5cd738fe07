#pragma once

#include "engine/Math.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{
class SkeletonAtlas;
}

namespace game
{

// The outline a rig part is cut to.
enum class PartShape
{
    Ellipse,
    // A rectangle, its corners rounded by the radius.
    Rect,
    // A closed polygon through the points.
    Polygon,
};

// One picture of a rig, painted by code: a shape filled with a colour that darkens towards its
// bottom by the shade (0 flat, 1 black at the bottom), edged by an outline of the line width.
// Sizes are in skeleton units, which are pixels of the painted sprite.
struct RigPart
{
    std::string name;
    PartShape shape = PartShape::Ellipse;
    float width = 10.0f;
    float height = 10.0f;
    float radius = 0.0f;
    // For polygons, in the part's box: (0, 0) bottom-left to (width, height) top-right.
    std::vector<engine::Vec2> points;
    engine::Color fill = engine::Color::White();
    engine::Color outline = engine::Color::Black();
    float line = 0.0f;
    float shade = 0.0f;
};

// Paints the parts of a rig into one texture and files a sprite for each under its name. The
// parts come from the "parts" list of the rig's file, beside the skeleton itself:
//
//     "parts": [ {"name": "body", "shape": "ellipse", "width": 80, "height": 60,
//                 "fill": "8b5a2b", "outline": "3a2410", "line": 4, "shade": 0.3},
//                {"name": "horn", "shape": "polygon", "width": 20, "height": 30,
//                 "points": [[0, 0], [20, 0], [10, 30]], "fill": "f0e0c0"} ]
//
// Edges are smoothed by sampling each pixel sixteen times.
class RigPainter
{
public:
    // Throws engine::SkeletonError naming the rig for a part that cannot be painted.
    static std::vector<RigPart> ReadParts(std::string_view rigJson, std::string_view rigName);
    static std::unique_ptr<engine::SkeletonAtlas> Paint(const std::vector<RigPart>& parts,
                                                        std::string_view rigName);
};

} // namespace game
