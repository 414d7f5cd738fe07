#include "engine/particles/ParticleSimulation.h"

#include <algorithm>
#include <cmath>

namespace engine
{
namespace
{

constexpr float DEGREES_TO_RADIANS = 3.14159265358979323846f / 180.0f;
constexpr float FULL_TURN = 360.0f;
// The shortest life a particle is given, so that its progress is always defined.
constexpr float MIN_LIFETIME = 1e-4f;

Color Multiply(Color a, Color b)
{
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

bool HasCycles(const ParticleSettings& settings)
{
    return settings.isLooping && settings.duration > 0.0;
}

} // namespace

ParticleSimulation::ParticleSimulation(ParticleSettings settings, std::int32_t seed)
    : _settings(std::move(settings)), _random(seed)
{
    _particles.reserve(static_cast<std::size_t>(std::max(0, _settings.maxParticles)));
}

void ParticleSimulation::Play()
{
    _time = 0.0;
    _rateEmitted = 0;
    _isEmitting = true;
}

void ParticleSimulation::Emit(int count, const Affine& emitterToSpace)
{
    for (int i = 0; i < count; ++i)
    {
        Spawn(emitterToSpace, 0.0f);
    }
}

void ParticleSimulation::Step(double seconds, const Affine& emitterToSpace)
{
    if (!(seconds > 0.0) || !std::isfinite(seconds))
    {
        seconds = 0.0;
    }
    const float dt = static_cast<float>(seconds);
    for (Particle& particle : _particles)
    {
        Advance(particle, dt);
    }
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });

    if (_isEmitting)
    {
        const double from = _time;
        const double to = _time + seconds;
        EmitByRate(from, to, emitterToSpace);
        EmitBursts(from, to, emitterToSpace);
    }
    _time += seconds;
    if (_isEmitting && !HasCycles(_settings) &&
        _time >= _settings.startDelay + std::max(0.0, _settings.duration))
    {
        _isEmitting = false;
    }
}

void ParticleSimulation::EmitByRate(double from, double to, const Affine& emitterToSpace)
{
    const double rate = _settings.emissionRate;
    if (!(rate > 0.0))
    {
        return;
    }
    const double delay = _settings.startDelay;
    const double end =
        HasCycles(_settings) ? to : std::min(to, delay + std::max(0.0, _settings.duration));
    if (end <= std::max(from, delay))
    {
        return;
    }
    // Counted from the start of emission rather than added up frame by frame, so that no
    // rounding creeps in: the j-th particle is born at delay + j / rate, at its own moment
    // within the frame. The tolerance lets a birth that falls on the frame's end count.
    const auto due = static_cast<std::int64_t>(std::floor((end - delay) * rate + 1e-9));
    for (std::int64_t j = _rateEmitted + 1; j <= due; ++j)
    {
        if (static_cast<int>(_particles.size()) >= _settings.maxParticles)
        {
            break;
        }
        const double born = delay + static_cast<double>(j) / rate;
        Spawn(emitterToSpace, static_cast<float>(std::max(0.0, to - born)));
    }
    _rateEmitted = std::max(_rateEmitted, due);
}

void ParticleSimulation::EmitBursts(double from, double to, const Affine& emitterToSpace)
{
    if (_settings.bursts.empty())
    {
        return;
    }
    const double delay = _settings.startDelay;
    const double duration = std::max(0.0, _settings.duration);
    const bool cycles = HasCycles(_settings);
    // A one-shot emitter whose cycle ends in this frame still fires a burst set at its end.
    const bool endsNow = !cycles && to >= delay + duration;
    long cycle =
        cycles ? std::max(0L, static_cast<long>(std::floor((from - delay) / duration))) : 0;
    for (;; ++cycle)
    {
        const double cycleStart = delay + static_cast<double>(cycle) * duration;
        if (cycleStart >= to && !(endsNow && cycleStart <= to))
        {
            break;
        }
        for (const Burst& burst : _settings.bursts)
        {
            const double at = cycleStart + std::clamp(burst.time, 0.0, duration);
            if (at >= from && (at < to || (endsNow && at <= to)))
            {
                for (int i = 0; i < burst.count; ++i)
                {
                    Spawn(emitterToSpace, static_cast<float>(to - at));
                }
            }
        }
        if (!cycles)
        {
            break;
        }
    }
}

void ParticleSimulation::Spawn(const Affine& emitterToSpace, float age)
{
    if (static_cast<int>(_particles.size()) >= _settings.maxParticles)
    {
        return;
    }
    // Always the same draws in the same order, whatever the shape, so that a seed means the
    // same thing for every setting.
    Particle p;
    p.lifetime = std::max(MIN_LIFETIME, _settings.lifetime.Lerp(Draw()));
    const float speed = _settings.speed.Lerp(Draw());
    p.startSize = _settings.startSize.Lerp(Draw());
    p.rotation = _settings.startRotation.Lerp(Draw());
    p.angularVelocity = _settings.angularVelocity.Lerp(Draw());
    p.startColor = Color::Lerp(_settings.startColorA, _settings.startColorB, Draw());
    const float stray = (Draw() * 2.0f - 1.0f) * _settings.spread;
    const float u = Draw();
    const float v = Draw();
    if (age >= p.lifetime)
    {
        return;
    }

    float heading = _settings.direction + stray;
    Vec3 local;
    switch (_settings.shape)
    {
    case EmitterShape::Point:
        break;
    case EmitterShape::Circle:
    case EmitterShape::Ring:
    {
        const float angle = v * FULL_TURN;
        const float distance = _settings.shape == EmitterShape::Ring
                                   ? _settings.radius
                                   : _settings.radius * std::sqrt(u);
        local = {std::cos(angle * DEGREES_TO_RADIANS) * distance,
                 std::sin(angle * DEGREES_TO_RADIANS) * distance, 0.0f};
        if (_settings.isOutward)
        {
            heading = angle + stray;
        }
        break;
    }
    case EmitterShape::Box:
        local = {(u - 0.5f) * _settings.boxSize.x, (v - 0.5f) * _settings.boxSize.y, 0.0f};
        break;
    }
    local += Vec3{_settings.offset.x, _settings.offset.y, 0.0f};
    const Vec3 velocity{std::cos(heading * DEGREES_TO_RADIANS) * speed,
                        std::sin(heading * DEGREES_TO_RADIANS) * speed, 0.0f};
    p.position = emitterToSpace.TransformPoint(local);
    p.velocity = emitterToSpace.TransformVector(velocity);
    if (_settings.alignsToVelocity && (p.velocity.x != 0.0f || p.velocity.y != 0.0f))
    {
        p.rotation = std::atan2(p.velocity.y, p.velocity.x) / DEGREES_TO_RADIANS;
    }
    p.size = p.startSize * _settings.sizeOverLife.Evaluate(0.0f);
    p.color = Multiply(p.startColor, _settings.colorOverLife.Evaluate(0.0f));
    Advance(p, age);
    _particles.push_back(p);
}

void ParticleSimulation::Advance(Particle& p, float seconds) const
{
    if (seconds <= 0.0f)
    {
        return;
    }
    p.velocity.y -= _settings.gravity * seconds;
    p.velocity = p.velocity * std::max(0.0f, 1.0f - _settings.drag * seconds);
    p.position += p.velocity * seconds;
    if (_settings.alignsToVelocity)
    {
        if (p.velocity.x != 0.0f || p.velocity.y != 0.0f)
        {
            p.rotation = std::atan2(p.velocity.y, p.velocity.x) / DEGREES_TO_RADIANS;
        }
    }
    else
    {
        p.rotation += p.angularVelocity * seconds;
    }
    p.age += seconds;
    const float t = std::min(1.0f, p.age / p.lifetime);
    p.size = p.startSize * _settings.sizeOverLife.Evaluate(t);
    p.color = Multiply(p.startColor, _settings.colorOverLife.Evaluate(t));
}

} // namespace engine
