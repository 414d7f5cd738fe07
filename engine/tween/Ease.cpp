#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace engine
{
namespace
{

constexpr float PI = 3.14159265358979323846f;
constexpr float HALF_PI = PI / 2.0f;
constexpr float TWO_PI = PI * 2.0f;
constexpr float BACK_OVERSHOOT = 1.70158f;
// The InOut back curve stretches its overshoot so that each half overshoots as far as the
// whole In or Out curve does.
constexpr float IN_OUT_BACK_STRETCH = 1.525f;
constexpr float ELASTIC_PERIOD = 0.3f;
constexpr float IN_OUT_ELASTIC_PERIOD = 0.45f;
constexpr float FLASH_LEGS = 3.0f;

float OutBounce(float t)
{
    constexpr float N = 7.5625f;
    constexpr float D = 2.75f;
    if (t < 1.0f / D)
    {
        return N * t * t;
    }
    if (t < 2.0f / D)
    {
        t -= 1.5f / D;
        return N * t * t + 0.75f;
    }
    if (t < 2.5f / D)
    {
        t -= 2.25f / D;
        return N * t * t + 0.9375f;
    }
    t -= 2.625f / D;
    return N * t * t + 0.984375f;
}

float InBounce(float t)
{
    return 1.0f - OutBounce(1.0f - t);
}

// The phase shift that makes an elastic curve with amplitude a start from rest; an amplitude
// below 1 cannot reach the end, so it is raised to 1.
void ElasticShape(float& amplitude, float period, float& shift)
{
    if (amplitude < 1.0f)
    {
        amplitude = 1.0f;
        shift = period / 4.0f;
    }
    else
    {
        shift = period / TWO_PI * std::asin(1.0f / amplitude);
    }
}

float InElastic(float t, float amplitude, float period)
{
    if (t <= 0.0f || t >= 1.0f)
    {
        return t <= 0.0f ? 0.0f : 1.0f;
    }
    float shift = 0.0f;
    ElasticShape(amplitude, period, shift);
    t -= 1.0f;
    return -(amplitude * std::pow(2.0f, 10.0f * t) * std::sin((t - shift) * TWO_PI / period));
}

float OutElastic(float t, float amplitude, float period)
{
    if (t <= 0.0f || t >= 1.0f)
    {
        return t <= 0.0f ? 0.0f : 1.0f;
    }
    float shift = 0.0f;
    ElasticShape(amplitude, period, shift);
    return amplitude * std::pow(2.0f, -10.0f * t) * std::sin((t - shift) * TWO_PI / period) + 1.0f;
}

float InOutElastic(float t, float amplitude, float period)
{
    if (t <= 0.0f || t >= 1.0f)
    {
        return t <= 0.0f ? 0.0f : 1.0f;
    }
    float shift = 0.0f;
    ElasticShape(amplitude, period, shift);
    t = t * 2.0f - 1.0f;
    const float wave = std::sin((t - shift) * TWO_PI / period);
    if (t < 0.0f)
    {
        return -0.5f * amplitude * std::pow(2.0f, 10.0f * t) * wave;
    }
    return 0.5f * amplitude * std::pow(2.0f, -10.0f * t) * wave + 1.0f;
}

// The Flash curves run start to end, end to start and so on, legs times over the duration;
// within each leg the In, Out and InOut variants ease like the quadratic curves.
float FlashCurve(Ease ease, float t, float legs)
{
    const float count = std::max(1.0f, std::round(legs));
    const float u = std::clamp(t, 0.0f, 1.0f) * count;
    const float leg = std::min(std::floor(u), count - 1.0f);
    float f = u - leg;
    switch (ease)
    {
    case Ease::InFlash:
        f = f * f;
        break;
    case Ease::OutFlash:
        f = f * (2.0f - f);
        break;
    case Ease::InOutFlash:
        f = f < 0.5f ? 2.0f * f * f : -1.0f + (4.0f - 2.0f * f) * f;
        break;
    default:
        break;
    }
    const bool isReturning = static_cast<int>(leg) % 2 == 1;
    return isReturning ? 1.0f - f : f;
}

} // namespace

float DefaultOvershoot(Ease ease)
{
    switch (ease)
    {
    case Ease::InBack:
    case Ease::OutBack:
    case Ease::InOutBack:
        return BACK_OVERSHOOT;
    case Ease::InElastic:
    case Ease::OutElastic:
    case Ease::InOutElastic:
        return 1.0f;
    case Ease::Flash:
    case Ease::InFlash:
    case Ease::OutFlash:
    case Ease::InOutFlash:
        return FLASH_LEGS;
    default:
        return 0.0f;
    }
}

float DefaultPeriod(Ease ease)
{
    switch (ease)
    {
    case Ease::InElastic:
    case Ease::OutElastic:
        return ELASTIC_PERIOD;
    case Ease::InOutElastic:
        return IN_OUT_ELASTIC_PERIOD;
    default:
        return 0.0f;
    }
}

float EaseValue(Ease ease, float t)
{
    return EaseValue(ease, t, DefaultOvershoot(ease), DefaultPeriod(ease));
}

float EaseValue(Ease ease, float t, float overshoot, float period)
{
    if (period <= 0.0f)
    {
        period = DefaultPeriod(ease);
    }
    switch (ease)
    {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.0f - std::cos(t * HALF_PI);
    case Ease::OutSine:
        return std::sin(t * HALF_PI);
    case Ease::InOutSine:
        return -0.5f * (std::cos(PI * t) - 1.0f);
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return -t * (t - 2.0f);
    case Ease::InOutQuad:
        return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
    {
        const float u = t - 1.0f;
        return u * u * u + 1.0f;
    }
    case Ease::InOutCubic:
    {
        if (t < 0.5f)
        {
            return 4.0f * t * t * t;
        }
        const float u = 2.0f * t - 2.0f;
        return 0.5f * u * u * u + 1.0f;
    }
    case Ease::InQuart:
        return t * t * t * t;
    case Ease::OutQuart:
    {
        const float u = t - 1.0f;
        return 1.0f - u * u * u * u;
    }
    case Ease::InOutQuart:
    {
        if (t < 0.5f)
        {
            return 8.0f * t * t * t * t;
        }
        const float u = 2.0f * t - 2.0f;
        return 1.0f - 0.5f * u * u * u * u;
    }
    case Ease::InQuint:
        return t * t * t * t * t;
    case Ease::OutQuint:
    {
        const float u = t - 1.0f;
        return u * u * u * u * u + 1.0f;
    }
    case Ease::InOutQuint:
    {
        if (t < 0.5f)
        {
            return 16.0f * t * t * t * t * t;
        }
        const float u = 2.0f * t - 2.0f;
        return 0.5f * u * u * u * u * u + 1.0f;
    }
    case Ease::InExpo:
        return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
    case Ease::OutExpo:
        return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
        if (t <= 0.0f || t >= 1.0f)
        {
            return t <= 0.0f ? 0.0f : 1.0f;
        }
        return t < 0.5f ? 0.5f * std::pow(2.0f, 20.0f * t - 10.0f)
                        : 1.0f - 0.5f * std::pow(2.0f, -20.0f * t + 10.0f);
    case Ease::InCirc:
        return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t));
    case Ease::OutCirc:
    {
        const float u = t - 1.0f;
        return std::sqrt(std::max(0.0f, 1.0f - u * u));
    }
    case Ease::InOutCirc:
    {
        if (t < 0.5f)
        {
            return 0.5f * (1.0f - std::sqrt(std::max(0.0f, 1.0f - 4.0f * t * t)));
        }
        const float u = 2.0f * t - 2.0f;
        return 0.5f * (std::sqrt(std::max(0.0f, 1.0f - u * u)) + 1.0f);
    }
    case Ease::InElastic:
        return InElastic(t, overshoot, period);
    case Ease::OutElastic:
        return OutElastic(t, overshoot, period);
    case Ease::InOutElastic:
        return InOutElastic(t, overshoot, period);
    case Ease::InBack:
        return t * t * ((overshoot + 1.0f) * t - overshoot);
    case Ease::OutBack:
    {
        const float u = t - 1.0f;
        return u * u * ((overshoot + 1.0f) * u + overshoot) + 1.0f;
    }
    case Ease::InOutBack:
    {
        const float s = overshoot * IN_OUT_BACK_STRETCH;
        float u = t * 2.0f;
        if (u < 1.0f)
        {
            return 0.5f * (u * u * ((s + 1.0f) * u - s));
        }
        u -= 2.0f;
        return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
    }
    case Ease::InBounce:
        return InBounce(t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? 0.5f * InBounce(t * 2.0f) : 0.5f * OutBounce(t * 2.0f - 1.0f) + 0.5f;
    case Ease::Flash:
    case Ease::InFlash:
    case Ease::OutFlash:
    case Ease::InOutFlash:
        return FlashCurve(ease, t, overshoot);
    }
    return t;
}

} // namespace engine
