#pragma once

#include "engine/Math.h"

#include <vector>

namespace engine
{

// A value drawn anew for each particle, evenly between min and max.
struct FloatRange
{
    float min = 0.0f;
    float max = 0.0f;

    static constexpr FloatRange Constant(float value) { return {value, value}; }
    constexpr float Lerp(float t) const { return min + (max - min) * t; }
};

// A point of a curve or gradient, at a time from 0 (a particle's birth) to 1 (its death).
struct LifeCurveKey
{
    float time = 0.0f;
    float value = 1.0f;
};

struct GradientKey
{
    float time = 0.0f;
    Color color;
};

// A value over a particle's life, straight lines between keys and flat before the first and
// after the last. No keys reads as 1 throughout, so an unset curve changes nothing.
class LifeCurve
{
public:
    LifeCurve() = default;
    explicit LifeCurve(std::vector<LifeCurveKey> keys);
    static LifeCurve Constant(float value) { return LifeCurve({{0.0f, value}}); }
    static LifeCurve Line(float from, float to) { return LifeCurve({{0.0f, from}, {1.0f, to}}); }

    float Evaluate(float t) const;

private:
    std::vector<LifeCurveKey> _keys;
};

// A colour over a particle's life, multiplied into its start colour; no keys is white.
class Gradient
{
public:
    Gradient() = default;
    explicit Gradient(std::vector<GradientKey> keys);
    // The same colour fading from opaque to clear.
    static Gradient FadeOut(Color color = Color::White());

    Color Evaluate(float t) const;

private:
    std::vector<GradientKey> _keys;
};

// Where new particles appear, around the emitter's origin in its plane.
enum class EmitterShape
{
    Point,
    // Anywhere inside a circle of the radius.
    Circle,
    // On the rim of a circle of the radius, heading outwards unless the direction says
    // otherwise.
    Ring,
    // Anywhere inside a box of the size, centred on the origin.
    Box,
};

// Whether particles move with their emitter once born or stay where they were left.
enum class SimulationSpace
{
    Local,
    World,
};

// A number of particles emitted at once, at a time into each emission cycle.
struct Burst
{
    double time = 0.0;
    int count = 0;
};

// Everything that shapes one emitter's particles. Times are in seconds, distances in world
// units, angles in degrees (0 along +x, 90 straight up).
struct ParticleSettings
{
    // How long one emission cycle lasts; a looping emitter starts the next at once.
    double duration = 1.0;
    bool isLooping = false;
    // Seconds after Play before the first cycle begins.
    double startDelay = 0.0;
    // Particles per second while a cycle runs.
    float emissionRate = 0.0f;
    std::vector<Burst> bursts;
    // Emission waits while this many are alive.
    int maxParticles = 100;

    FloatRange lifetime = FloatRange::Constant(1.0f);
    FloatRange speed = FloatRange::Constant(0.0f);
    FloatRange startSize = FloatRange::Constant(1.0f);
    FloatRange startRotation = FloatRange::Constant(0.0f);
    FloatRange angularVelocity = FloatRange::Constant(0.0f);
    // Each particle's start colour lies between the two, by one draw.
    Color startColorA = Color::White();
    Color startColorB = Color::White();

    EmitterShape shape = EmitterShape::Point;
    float radius = 0.0f;
    Vec2 boxSize;
    // Where the shape sits relative to the emitter's origin (rain falls from above).
    Vec2 offset;
    // The heading of new particles and how far either side of it they may stray; a spread of
    // 180 sends them every way. A ring with outward set heads away from its centre instead.
    float direction = 90.0f;
    float spread = 0.0f;
    bool isOutward = false;

    // Acceleration along -y in units per second squared (negative lifts particles).
    float gravity = 0.0f;
    // The share of speed lost per second.
    float drag = 0.0f;

    // Turns each particle to face where it is heading (streaks, sparks), in place of its own
    // rotation.
    bool alignsToVelocity = false;

    LifeCurve sizeOverLife;
    Gradient colorOverLife;
    SimulationSpace space = SimulationSpace::Local;
};

} // namespace engine
