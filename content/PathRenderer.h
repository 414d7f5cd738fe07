#pragma once

#include "engine/Math.h"

#include <string>
#include <vector>

namespace game
{

// A hero's path across the campaign map: the authored points in order, some of them the
// campaign's locations (the first location is the start), and the curve drawn through them.
// Coordinates are the campaign map's, in its design units.
class PathRenderer
{
public:
    // Curve points sampled per segment between two consecutive authored points.
    static constexpr int SAMPLES_PER_SEGMENT = 3;

    struct Point
    {
        engine::Vec3 Position;
        bool IsLocation = false;
    };

    PathRenderer(std::string name, std::vector<Point> points);

    // The path object's asset name ("warrior-path", ...).
    const std::string& Name() const { return _name; }
    const std::vector<Point>& Points() const { return _points; }

    // Numbers the locations along the path (0 for the start) and computes the drawn curve: a
    // Catmull-Rom curve through every point.
    void Sync();
    const std::vector<engine::Vec3>& Curve() const { return _relativeLinePositions; }

    // The indices into Points() of the locations, in path order; Index of location n is n.
    const std::vector<int>& GetLocationNodes() const { return _locationNodes; }
    int LocationCount() const { return static_cast<int>(_locationNodes.size()); }
    // Where location n stands; the last location for an index past the end.
    engine::Vec3 LocationPosition(int index) const;
    // The authored points from one location to the other, both included, in path order
    // whichever way the arguments come.
    std::vector<engine::Vec3> PointsBetweenLocationNodes(int source, int destination) const;
    // The length of the path's polyline between the two locations.
    float DistanceBetweenPoints(int source, int destination) const;

private:
    std::string _name;
    std::vector<Point> _points;
    std::vector<int> _locationNodes;
    std::vector<engine::Vec3> _relativeLinePositions;
};

} // namespace game
