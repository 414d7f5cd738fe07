#include "engine/particles/ParticleSettings.h"

#include <algorithm>
#include <utility>

namespace engine
{
namespace
{

template <class Key> void SortByTime(std::vector<Key>& keys)
{
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
}

// The index of the first key after t, so that keys[index - 1] and keys[index] bracket it.
template <class Key> std::size_t UpperKey(const std::vector<Key>& keys, float t)
{
    return static_cast<std::size_t>(std::upper_bound(keys.begin(), keys.end(), t,
                                                     [](float time, const Key& key)
                                                     { return time < key.time; }) -
                                    keys.begin());
}

} // namespace

LifeCurve::LifeCurve(std::vector<LifeCurveKey> keys) : _keys(std::move(keys))
{
    SortByTime(_keys);
}

float LifeCurve::Evaluate(float t) const
{
    if (_keys.empty())
    {
        return 1.0f;
    }
    const std::size_t upper = UpperKey(_keys, t);
    if (upper == 0)
    {
        return _keys.front().value;
    }
    if (upper == _keys.size())
    {
        return _keys.back().value;
    }
    const LifeCurveKey& a = _keys[upper - 1];
    const LifeCurveKey& b = _keys[upper];
    const float span = b.time - a.time;
    const float f = span > 0.0f ? (t - a.time) / span : 1.0f;
    return a.value + (b.value - a.value) * f;
}

Gradient::Gradient(std::vector<GradientKey> keys) : _keys(std::move(keys))
{
    SortByTime(_keys);
}

Gradient Gradient::FadeOut(Color color)
{
    return Gradient({{0.0f, color}, {1.0f, color.WithAlpha(0.0f)}});
}

Color Gradient::Evaluate(float t) const
{
    if (_keys.empty())
    {
        return Color::White();
    }
    const std::size_t upper = UpperKey(_keys, t);
    if (upper == 0)
    {
        return _keys.front().color;
    }
    if (upper == _keys.size())
    {
        return _keys.back().color;
    }
    const GradientKey& a = _keys[upper - 1];
    const GradientKey& b = _keys[upper];
    const float span = b.time - a.time;
    return Color::Lerp(a.color, b.color, span > 0.0f ? (t - a.time) / span : 1.0f);
}

} // namespace engine
