#include "ui/map/PathRendererV2.h"

#include <algorithm>
#include <utility>

namespace game
{

PathRendererV2::PathRendererV2(std::vector<engine::Vec3> points) : _points(std::move(points))
{
    Sync();
}

void PathRendererV2::Reverse()
{
    std::reverse(_points.begin(), _points.end());
    Sync();
}

void PathRendererV2::Sync()
{
    _line = SmoothLine(_points, SEGMENT_SIZE);
}

std::vector<engine::Vec3> PathRendererV2::SmoothLine(const std::vector<engine::Vec3>& points,
                                                     float segmentSize)
{
    const std::size_t count = points.size();
    if (count < 2 || segmentSize <= 0.0f)
    {
        return points;
    }
    // Slopes per point number: the mean of the two neighbouring slopes inside, the one slope
    // at each end.
    std::vector<engine::Vec3> slopes(count);
    slopes.front() = points[1] - points[0];
    slopes.back() = points[count - 1] - points[count - 2];
    for (std::size_t k = 1; k + 1 < count; ++k)
    {
        slopes[k] = (points[k + 1] - points[k - 1]) * 0.5f;
    }
    std::vector<engine::Vec3> smoothed;
    for (std::size_t k = 0; k < count; ++k)
    {
        smoothed.push_back(points[k]);
        if (k + 1 == count)
        {
            break;
        }
        // The small allowance keeps a distance of exactly so many segments from rounding down
        // to one fewer in floating point.
        const auto n = static_cast<int>(
            engine::Vec3::Distance(points[k], points[k + 1]) / segmentSize + 1e-4f);
        for (int j = 1; j < n; ++j)
        {
            const float t = static_cast<float>(j) / static_cast<float>(n);
            const float t2 = t * t;
            const float t3 = t2 * t;
            const float h00 = 2.0f * t3 - 3.0f * t2 + 1.0f;
            const float h10 = t3 - 2.0f * t2 + t;
            const float h01 = -2.0f * t3 + 3.0f * t2;
            const float h11 = t3 - t2;
            smoothed.push_back(points[k] * h00 + slopes[k] * h10 + points[k + 1] * h01 +
                               slopes[k + 1] * h11);
        }
    }
    return smoothed;
}

} // namespace game
