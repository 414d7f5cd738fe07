#pragma once

#include "engine/Math.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <vector>

namespace engine
{

enum class PathType : std::uint8_t
{
    // Straight lines from waypoint to waypoint.
    Linear,
    // A smooth Catmull-Rom curve through every waypoint.
    CatmullRom,
};

// Moves a position from where it is when the tween starts through a list of waypoints, at an
// even speed along the whole path (the ease then shapes the speed). A curved path is measured
// as resolution straight pieces per stretch between waypoints. Incremental loops play as
// restart loops: every loop runs the same path.
class PathTween final : public Tween
{
public:
    using Getter = std::function<Vec3()>;
    using Setter = std::function<void(Vec3)>;

    PathTween(Getter getter, Setter setter, std::vector<Vec3> waypoints, PathType type,
              int resolution, double duration);

    // The point at this fraction (0 to 1) of the path's length, once the tween has started.
    Vec3 PointAt(float fraction) const;
    float Length() const { return _lengths.empty() ? 0.0f : _lengths.back(); }

protected:
    bool OnStartup() override;
    void OnApply(float eased, int loop) override;

private:
    Getter _getter;
    Setter _setter;
    std::vector<Vec3> _waypoints;
    // The path as straight pieces, and the length travelled at each of their ends.
    std::vector<Vec3> _points;
    std::vector<float> _lengths;
    PathType _type;
    int _resolution;
};

} // namespace engine
