#include "ui/map/JourneyGraph.h"

#include "content/Dungeons.h"
#include "engine/Log.h"
#include "model/SubDungeon.h"
#include "ui/map/PathRendererV2.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>

namespace game
{
namespace
{

constexpr float HOME_X = -8.4f;
constexpr float FIRST_TIER_X = -6.6f;
constexpr float TIER_SPACING = 1.7f;
constexpr float PLACE_SPACING = 2.1f;
// How far a place may stray from its column and a path piece bow out of the straight line.
constexpr float PLACE_WOBBLE = 0.45f;
constexpr float PATH_BOW = 0.35f;

// A small stable hash of a name, so that the layout is the same on every machine.
std::uint32_t NameHash(const std::string& text)
{
    std::uint32_t hash = 2166136261u;
    for (const char c : text)
    {
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    return hash;
}

// -1 to 1 from a name.
float Wobble(const std::string& text)
{
    return static_cast<float>(NameHash(text) % 2001u) / 1000.0f - 1.0f;
}

float FlatDistance(engine::Vec3 a, engine::Vec3 b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// A piece from a to b that bows to one side in two bends.
MapPathPiece DrawPiece(engine::Vec3 a, engine::Vec3 b, const std::string& name)
{
    const engine::Vec3 along = b - a;
    const float length = std::max(FlatDistance(a, b), 0.001f);
    const engine::Vec3 side{-along.y / length, along.x / length, 0.0f};
    const float bow = PATH_BOW * Wobble(name + "/bow");
    MapPathPiece piece;
    piece.Points = {a, a + along * 0.33f + side * bow, a + along * 0.66f - side * (bow * 0.6f), b};
    return piece;
}

std::vector<engine::Vec3> StraightLine(engine::Vec3 a, engine::Vec3 b)
{
    return JourneyGraph::SmoothLine({a, b}, JourneyGraph::SEGMENT_SIZE);
}

} // namespace

JourneyGraph JourneyGraph::Shipped()
{
    std::vector<std::pair<std::string, int>> places;
    for (const auto& dungeon : Dungeons::GetAllSubDungeons())
    {
        if (dungeon != nullptr && !dungeon->Id.empty())
        {
            places.emplace_back(dungeon->Id, dungeon->Tier);
        }
    }
    return Layout(places);
}

JourneyGraph JourneyGraph::Layout(const std::vector<std::pair<std::string, int>>& places)
{
    std::map<int, std::vector<std::string>> tiers;
    for (const auto& [id, tier] : places)
    {
        auto& column = tiers[tier];
        if (std::find(column.begin(), column.end(), id) == column.end())
        {
            column.push_back(id);
        }
    }
    JourneyGraph graph;
    graph.Nodes.push_back({HOME, {HOME_X, 0.0f, 0.0f}, {}, {}});
    for (const auto& [tier, ids] : tiers)
    {
        const float middle = (static_cast<float>(ids.size()) - 1.0f) / 2.0f;
        for (std::size_t i = 0; i < ids.size(); ++i)
        {
            float x = FIRST_TIER_X + TIER_SPACING * static_cast<float>(tier) +
                      PLACE_WOBBLE * 0.5f * Wobble(ids[i] + "/x");
            float y = (static_cast<float>(i) - middle) * PLACE_SPACING +
                      PLACE_WOBBLE * Wobble(ids[i] + "/y");
            // The places before the first tier (the training ground) sit below home.
            if (tier < 0)
            {
                x = HOME_X + 0.9f;
                y = -PLACE_SPACING * (static_cast<float>(i) + 1.2f);
            }
            graph.Nodes.push_back({ids[i], {x, y, 0.0f}, {}, {}});
        }
    }
    // Home leads to the first tier (and to the tutorial's, below it), and each tier to the
    // next one that has places.
    std::vector<std::string> previous = {HOME};
    for (const auto& [tier, ids] : tiers)
    {
        const std::vector<std::string> sources =
            tier <= 0 ? std::vector<std::string>{HOME} : previous;
        for (const std::string& from : sources)
        {
            for (const std::string& to : ids)
            {
                auto fromNode = std::find_if(graph.Nodes.begin(), graph.Nodes.end(),
                                             [&from](const MapGraphNode& node)
                                             { return node.LocationId == from; });
                const MapGraphNode* toNode = graph.GetGraphNodeByLocationId(to);
                const std::string name = from + "-" + to;
                MapPathPiece piece = DrawPiece(fromNode->Position, toNode->Position, name);
                // Some pieces were drawn from the far end: the route turns them round.
                if (NameHash(name) % 2u == 1u)
                {
                    std::reverse(piece.Points.begin(), piece.Points.end());
                }
                fromNode->Destinations.push_back(to);
                fromNode->Paths.push_back(graph.Pieces.size());
                graph.Pieces.push_back(std::move(piece));
            }
        }
        if (tier >= 0)
        {
            previous = ids;
        }
    }
    return graph;
}

const MapGraphNode* JourneyGraph::GetGraphNodeByLocationId(const std::string& locationId) const
{
    for (const MapGraphNode& node : Nodes)
    {
        if (node.LocationId == locationId)
        {
            return &node;
        }
    }
    return nullptr;
}

std::vector<std::string> JourneyGraph::CalculatePath(const std::string& start,
                                                     const std::string& goal) const
{
    if (GetGraphNodeByLocationId(start) == nullptr || GetGraphNodeByLocationId(goal) == nullptr)
    {
        return {};
    }
    std::map<std::string, std::string> parents;
    parents.emplace(start, std::string());
    std::deque<std::string> queue = {start};
    while (!queue.empty() && parents.count(goal) == 0)
    {
        const std::string taken = queue.front();
        queue.pop_front();
        const MapGraphNode* node = GetGraphNodeByLocationId(taken);
        if (node == nullptr)
        {
            continue;
        }
        for (const std::string& next : node->Destinations)
        {
            if (parents.emplace(next, taken).second)
            {
                queue.push_back(next);
            }
        }
    }
    if (parents.count(goal) == 0)
    {
        return {};
    }
    std::vector<std::string> route;
    for (std::string at = goal;; at = parents.at(at))
    {
        route.push_back(at);
        if (at == start)
        {
            break;
        }
    }
    std::reverse(route.begin(), route.end());
    return route;
}

const MapPathPiece* JourneyGraph::FindPathBetweenNodes(const std::string& a,
                                                       const std::string& b) const
{
    const MapGraphNode* node = GetGraphNodeByLocationId(a);
    if (node == nullptr)
    {
        return nullptr;
    }
    for (std::size_t i = 0; i < node->Destinations.size() && i < node->Paths.size(); ++i)
    {
        if (node->Destinations[i] == b && node->Paths[i] < Pieces.size())
        {
            return &Pieces[node->Paths[i]];
        }
    }
    return nullptr;
}

std::vector<std::vector<engine::Vec3>> JourneyGraph::RouteLines(const std::string& start,
                                                                const std::string& goal) const
{
    const MapGraphNode* from = GetGraphNodeByLocationId(start);
    const MapGraphNode* to = GetGraphNodeByLocationId(goal);
    if (from == nullptr || to == nullptr)
    {
        engine::Log::Warning("the journey map has no place " + (from == nullptr ? start : goal) +
                             "; the token stays where it is");
        return {};
    }
    const std::vector<std::string> route = CalculatePath(start, goal);
    std::vector<std::vector<engine::Vec3>> lines;
    engine::Vec3 end = from->Position;
    for (std::size_t i = 0; i + 1 < route.size(); ++i)
    {
        const MapPathPiece* piece = FindPathBetweenNodes(route[i], route[i + 1]);
        if (piece == nullptr || piece->Points.empty())
        {
            lines.clear();
            break;
        }
        PathRendererV2 copy(piece->Points);
        if (FlatDistance(copy.Points().front(), end) > JOIN_DISTANCE)
        {
            copy.Reverse();
        }
        end = copy.Points().back();
        lines.push_back(copy.Line());
    }
    if (lines.empty() && start != goal)
    {
        engine::Log::Warning("the journey map has no route from " + start + " to " + goal +
                             "; the token walks straight there");
        lines.push_back(StraightLine(from->Position, to->Position));
    }
    return lines;
}

std::vector<engine::Vec3>
JourneyGraph::Waypoints(const std::vector<std::vector<engine::Vec3>>& lines)
{
    std::vector<engine::Vec3> waypoints;
    for (const auto& line : lines)
    {
        waypoints.insert(waypoints.end(), line.begin(), line.end());
    }
    return waypoints;
}

std::vector<engine::Vec3> JourneyGraph::SmoothLine(const std::vector<engine::Vec3>& points,
                                                   float segmentSize)
{
    return PathRendererV2::SmoothLine(points, segmentSize);
}

} // namespace game
