#pragma once

#include <cstdint>

namespace engine
{

// The shape of a tween's motion: how far along its change a tween is at each moment of its
// duration. The In, Out and InOut families are the classic easing curves; the Flash family
// blinks between the start and the end instead of travelling once.
enum class Ease : std::uint8_t
{
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

// What a tween uses when it is given no ease of its own.
constexpr Ease DEFAULT_EASE = Ease::OutQuad;

// The parameter each curve takes when none is given: the overshoot of the Back curves, the
// amplitude of the Elastic curves, the number of legs (start to end or back) of the Flash
// curves. Other curves ignore it.
float DefaultOvershoot(Ease ease);
// The period of the Elastic curves when none is given; 0 for the others, which ignore it.
float DefaultPeriod(Ease ease);

// The eased progress at t, where t runs from 0 to 1. Every curve but the Flash family with an
// even number of legs maps 0 to 0 and 1 to 1; Back and Elastic curves leave [0, 1] in between.
float EaseValue(Ease ease, float t);
float EaseValue(Ease ease, float t, float overshootOrAmplitude, float period);

} // namespace engine
