#include "engine/tween/OffsetTween.h"

#include "engine/Random.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine
{
namespace
{

constexpr double PI = 3.14159265358979323846;

std::size_t KeyCount(double duration, int vibrato)
{
    const double count = std::round(std::max(0, vibrato) * std::max(0.0, duration));
    return static_cast<std::size_t>(std::max(2.0, std::min(count, 10000.0)));
}

} // namespace

OffsetTween::OffsetTween(Getter getter, Setter setter, std::vector<Vec3> keys, bool isSmooth,
                         double duration)
    : Tween(duration), _getter(std::move(getter)), _setter(std::move(setter)),
      _keys(std::move(keys)), _isSmooth(isSmooth)
{
    if (_keys.empty() || !(_keys.back() == Vec3{}))
    {
        _keys.push_back(Vec3{});
    }
    SetDefaultEase(Ease::Linear);
}

std::vector<Vec3> OffsetTween::PunchKeys(Vec3 punch, double duration, int vibrato, float elasticity)
{
    const std::size_t count = KeyCount(duration, vibrato);
    const float backswing = std::clamp(elasticity, 0.0f, 1.0f);
    std::vector<Vec3> keys;
    keys.reserve(count);
    for (std::size_t i = 0; i + 1 < count; ++i)
    {
        const float decay = 1.0f - static_cast<float>(i) / static_cast<float>(count - 1);
        const float side = i % 2 == 0 ? 1.0f : -backswing;
        keys.push_back(punch * (decay * side));
    }
    keys.push_back(Vec3{});
    return keys;
}

std::vector<Vec3> OffsetTween::ShakeKeys(Random& random, Vec3 strength, double duration,
                                         int vibrato, float randomness, bool fadeOut)
{
    const std::size_t count = KeyCount(duration, vibrato);
    const double spread = std::clamp(static_cast<double>(randomness), 0.0, 180.0);
    std::vector<Vec3> keys;
    keys.reserve(count);
    double angle = random.NextDouble() * 360.0;
    for (std::size_t i = 0; i + 1 < count; ++i)
    {
        if (i > 0)
        {
            angle += 180.0 + (random.NextDouble() * 2.0 - 1.0) * spread;
        }
        // Depth has no direction to turn, so it simply swings to alternate sides.
        const double depth = (i % 2 == 0 ? 1.0 : -1.0) * (0.5 + 0.5 * random.NextDouble());
        const float decay =
            fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(count - 1) : 1.0f;
        const double radians = angle * PI / 180.0;
        keys.push_back(Vec3{static_cast<float>(std::cos(radians)) * strength.x,
                            static_cast<float>(std::sin(radians)) * strength.y,
                            static_cast<float>(depth) * strength.z} *
                       decay);
    }
    keys.push_back(Vec3{});
    return keys;
}

bool OffsetTween::OnStartup()
{
    _start = _getter();
    return true;
}

void OffsetTween::OnApply(float eased, int /*loop*/)
{
    const float count = static_cast<float>(_keys.size());
    const float u = std::clamp(eased, 0.0f, 1.0f) * count;
    const std::size_t index = std::min(static_cast<std::size_t>(u), _keys.size() - 1);
    float f = u - static_cast<float>(index);
    if (_isSmooth)
    {
        f = 0.5f - 0.5f * std::cos(f * static_cast<float>(PI));
    }
    const Vec3 from = index == 0 ? Vec3{} : _keys[index - 1];
    _setter(_start + Vec3::Lerp(from, _keys[index], f));
}

} // namespace engine
