#pragma once

#include "engine/Math.h"
#include "ui/map/PathRendererV2.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace game
{

// One place of the journey map: "home" or a dungeon id, where it sits on the map and the places
// that can be reached from it directly, each over its own drawn path piece.
struct MapGraphNode
{
    std::string LocationId;
    engine::Vec3 Position;
    // Parallel lists: Paths[i] indexes the graph's piece drawn from here to Destinations[i].
    std::vector<std::string> Destinations;
    std::vector<std::size_t> Paths;
};

// A drawn piece of path: its points in the order they were drawn, which is not always the
// direction a route walks it.
struct MapPathPiece
{
    std::vector<engine::Vec3> Points;
};

// The graph behind the journey map and the routes over it. Coordinates are map units: the map
// is about 19 units wide, and a unit is 100 pixels at the design size.
class JourneyGraph
{
public:
    static constexpr const char* HOME = "home";
    // A piece whose first point lies farther than this from the end of the route so far was
    // drawn from the far end, and is walked the other way.
    static constexpr float JOIN_DISTANCE = 1.0f;
    // The spacing of the smoothed points along a piece.
    static constexpr float SEGMENT_SIZE = PathRendererV2::SEGMENT_SIZE;
    // The hero token passes this many waypoints a second.
    static constexpr float WAYPOINTS_PER_SECOND = 50.0f;

    // The map the game ships: home on the left, then a column per dungeon tier of the
    // catalogue, every place of a tier leading to every place of the next tier that has any.
    static JourneyGraph Shipped();
    // The same layout for any places: (id, tier) pairs.
    static JourneyGraph Layout(const std::vector<std::pair<std::string, int>>& places);

    // The first node with this id, or none.
    const MapGraphNode* GetGraphNodeByLocationId(const std::string& locationId) const;
    // Breadth-first over the directed edges: the places from start to goal, both included (one
    // place when they are equal). Among routes of the same length the one found first wins, by
    // queue order and then by the order of each node's destinations. Empty when either place is
    // unknown or the goal can't be reached.
    std::vector<std::string> CalculatePath(const std::string& start, const std::string& goal) const;
    // The piece of the first edge from a to b, or none.
    const MapPathPiece* FindPathBetweenNodes(const std::string& a, const std::string& b) const;
    // The lines a route from start to goal draws, piece by piece in walking order: each piece
    // turned, where it was drawn from its far end, to join the line before it (the first joins
    // the start place), then smoothed. A route the graph lacks (an unknown place, no way
    // through, a step without a piece) is logged and drawn as one straight piece between the
    // two places, so the token still walks on; with a place missing it walks nowhere.
    std::vector<std::vector<engine::Vec3>> RouteLines(const std::string& start,
                                                      const std::string& goal) const;
    // Every point of the lines, in order: what the token walks through.
    static std::vector<engine::Vec3> Waypoints(const std::vector<std::vector<engine::Vec3>>& lines);
    // The walk takes one second per 50 waypoints.
    static float WalkSeconds(std::size_t waypointCount)
    {
        return static_cast<float>(waypointCount) / WAYPOINTS_PER_SECOND;
    }

    // The smoothing of a piece's line (PathRendererV2::SmoothLine).
    static std::vector<engine::Vec3> SmoothLine(const std::vector<engine::Vec3>& points,
                                                float segmentSize);

    std::vector<MapGraphNode> Nodes;
    std::vector<MapPathPiece> Pieces;
};

} // namespace game
