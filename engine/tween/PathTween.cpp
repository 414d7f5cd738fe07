#include "engine/tween/PathTween.h"

#include <algorithm>
#include <utility>

namespace engine
{
namespace
{

Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t)
{
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

} // namespace

PathTween::PathTween(Getter getter, Setter setter, std::vector<Vec3> waypoints, PathType type,
                     int resolution, double duration)
    : Tween(duration), _getter(std::move(getter)), _setter(std::move(setter)),
      _waypoints(std::move(waypoints)), _type(type), _resolution(std::clamp(resolution, 1, 100))
{
    // Room for the whole path now, so that starting the tween during a frame allocates nothing.
    const std::size_t stretches = _waypoints.size();
    const std::size_t pieces =
        type == PathType::Linear ? stretches : stretches * static_cast<std::size_t>(_resolution);
    _points.reserve(pieces + 1);
    _lengths.reserve(pieces + 1);
}

bool PathTween::OnStartup()
{
    _points.clear();
    _lengths.clear();
    const Vec3 start = _getter();
    _points.push_back(start);
    if (_type == PathType::Linear)
    {
        _points.insert(_points.end(), _waypoints.begin(), _waypoints.end());
    }
    else
    {
        // The curve runs through the start and every waypoint; its ends are held by repeating
        // the first and last points.
        const std::size_t count = _waypoints.size() + 1;
        auto at = [&](std::ptrdiff_t i) -> Vec3
        {
            i = std::clamp<std::ptrdiff_t>(i, 0, static_cast<std::ptrdiff_t>(count) - 1);
            return i == 0 ? start : _waypoints[static_cast<std::size_t>(i - 1)];
        };
        for (std::ptrdiff_t i = 0; i + 1 < static_cast<std::ptrdiff_t>(count); ++i)
        {
            for (int step = 1; step <= _resolution; ++step)
            {
                const float t = static_cast<float>(step) / static_cast<float>(_resolution);
                _points.push_back(CatmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), t));
            }
        }
    }
    float length = 0.0f;
    _lengths.push_back(0.0f);
    for (std::size_t i = 1; i < _points.size(); ++i)
    {
        length += Vec3::Distance(_points[i - 1], _points[i]);
        _lengths.push_back(length);
    }
    return true;
}

Vec3 PathTween::PointAt(float fraction) const
{
    if (_points.empty())
    {
        return {};
    }
    const float total = Length();
    if (total <= 0.0f)
    {
        return fraction < 1.0f ? _points.front() : _points.back();
    }
    const float distance = std::clamp(fraction, 0.0f, 1.0f) * total;
    const auto upper = std::lower_bound(_lengths.begin() + 1, _lengths.end(), distance);
    const std::size_t index =
        std::min(static_cast<std::size_t>(upper - _lengths.begin()), _lengths.size() - 1);
    const float pieceStart = _lengths[index - 1];
    const float piece = _lengths[index] - pieceStart;
    const float f = piece > 0.0f ? (distance - pieceStart) / piece : 1.0f;
    return Vec3::Lerp(_points[index - 1], _points[index], f);
}

void PathTween::OnApply(float eased, int /*loop*/)
{
    _setter(PointAt(eased));
}

} // namespace engine
