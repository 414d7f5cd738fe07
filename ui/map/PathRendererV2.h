#pragma once

#include "engine/Math.h"

#include <vector>

namespace game
{

// One drawn piece of a journey route: its points in the order it is walked and the smooth line
// through them that the token follows. A piece drawn from its far end is turned, and its line
// made again at once.
class PathRendererV2
{
public:
    // The spacing of the smoothed points along a piece, in map units.
    static constexpr float SEGMENT_SIZE = 0.2f;

    explicit PathRendererV2(std::vector<engine::Vec3> points);

    // Walks the piece the other way.
    void Reverse();
    // The line made again from the points.
    void Sync();

    const std::vector<engine::Vec3>& Points() const { return _points; }
    const std::vector<engine::Vec3>& Line() const { return _line; }

    // Every input point, and between each point and the next, n - 1 points of a smooth curve
    // through them, n being their distance over segmentSize, rounded down: points 1 unit apart
    // get 4 points between them at 0.2, points less than twice segmentSize apart none. Each
    // coordinate follows its own cubic Hermite curve over the point number, with the slope at
    // an inner point the mean of the slopes to its neighbours, and at an end the slope to its
    // one neighbour.
    static std::vector<engine::Vec3> SmoothLine(const std::vector<engine::Vec3>& points,
                                                float segmentSize);

private:
    std::vector<engine::Vec3> _points;
    std::vector<engine::Vec3> _line;
};

} // namespace game
