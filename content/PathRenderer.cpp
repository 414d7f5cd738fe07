#include "content/PathRenderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace game
{
namespace
{

engine::Vec3 CatmullRom(engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3, float t)
{
    const float t2 = t * t;
    const float t3 = t2 * t;
    auto axis = [&](float a, float b, float c, float d)
    {
        return 0.5f * (2.0f * b + (-a + c) * t + (2.0f * a - 5.0f * b + 4.0f * c - d) * t2 +
                       (-a + 3.0f * b - 3.0f * c + d) * t3);
    };
    return {axis(p0.x, p1.x, p2.x, p3.x), axis(p0.y, p1.y, p2.y, p3.y),
            axis(p0.z, p1.z, p2.z, p3.z)};
}

float Distance(engine::Vec3 a, engine::Vec3 b)
{
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    const float dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

} // namespace

PathRenderer::PathRenderer(std::string name, std::vector<Point> points)
    : _name(std::move(name)), _points(std::move(points))
{
    Sync();
}

void PathRenderer::Sync()
{
    _locationNodes.clear();
    for (std::size_t i = 0; i < _points.size(); ++i)
    {
        if (_points[i].IsLocation)
        {
            _locationNodes.push_back(static_cast<int>(i));
        }
    }
    _relativeLinePositions.clear();
    const std::size_t count = _points.size();
    for (std::size_t i = 0; i + 1 < count; ++i)
    {
        const engine::Vec3 p0 = _points[i == 0 ? 0 : i - 1].Position;
        const engine::Vec3 p1 = _points[i].Position;
        const engine::Vec3 p2 = _points[i + 1].Position;
        const engine::Vec3 p3 = _points[std::min(i + 2, count - 1)].Position;
        for (int k = 0; k < SAMPLES_PER_SEGMENT; ++k)
        {
            _relativeLinePositions.push_back(CatmullRom(
                p0, p1, p2, p3, static_cast<float>(k) / static_cast<float>(SAMPLES_PER_SEGMENT)));
        }
    }
    if (count > 0)
    {
        _relativeLinePositions.push_back(_points.back().Position);
    }
}

engine::Vec3 PathRenderer::LocationPosition(int index) const
{
    if (_locationNodes.empty())
    {
        return _points.empty() ? engine::Vec3{} : _points.front().Position;
    }
    const int at = std::clamp(index, 0, LocationCount() - 1);
    return _points[static_cast<std::size_t>(_locationNodes[static_cast<std::size_t>(at)])].Position;
}

std::vector<engine::Vec3> PathRenderer::PointsBetweenLocationNodes(int source,
                                                                   int destination) const
{
    std::vector<engine::Vec3> points;
    if (_locationNodes.empty())
    {
        return points;
    }
    const int last = LocationCount() - 1;
    const int from = _locationNodes[static_cast<std::size_t>(
        std::clamp(std::min(source, destination), 0, last))];
    const int to = _locationNodes[static_cast<std::size_t>(
        std::clamp(std::max(source, destination), 0, last))];
    for (int i = from; i <= to; ++i)
    {
        points.push_back(_points[static_cast<std::size_t>(i)].Position);
    }
    return points;
}

float PathRenderer::DistanceBetweenPoints(int source, int destination) const
{
    const std::vector<engine::Vec3> points = PointsBetweenLocationNodes(source, destination);
    float length = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i)
    {
        length += Distance(points[i - 1], points[i]);
    }
    return length;
}

} // namespace game
