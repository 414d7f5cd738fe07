#pragma once

#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/particles/ParticleSettings.h"

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace engine
{

// One live particle, in the space its emitter simulates in.
struct Particle
{
    Vec3 position;
    Vec3 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
    float startSize = 1.0f;
    float size = 1.0f;
    // Degrees about the axis facing the camera.
    float rotation = 0.0f;
    float angularVelocity = 0.0f;
    Color startColor;
    Color color;
};

// The particles of one emitter, without any scene: emission by rate and bursts over cycles,
// motion under gravity and drag, size and colour over life. Every random draw comes from the
// emitter's own seeded generator in a fixed order, so the same seed and the same sequence of
// steps give the same particles on every platform. The particle system component steps one
// per emitter; tests and benchmarks step them directly.
class ParticleSimulation
{
public:
    ParticleSimulation(ParticleSettings settings, std::int32_t seed);

    const ParticleSettings& Settings() const { return _settings; }
    // Takes effect for particles born from now on; the living keep their draws.
    void SetSettings(ParticleSettings settings) { _settings = std::move(settings); }
    void Reseed(std::int32_t seed) { _random = Random(seed); }

    // Starts emitting from the beginning of the first cycle, after the start delay. Particles
    // still alive from before stay.
    void Play();
    // Ends emission; the living particles play out their lives.
    void Stop() { _isEmitting = false; }
    // Removes every particle at once; emission goes on if it was under way.
    void Clear() { _particles.clear(); }
    // Emits this many now, whether or not the emitter is playing. emitterToSpace maps the
    // emitter's own space into the simulation space (identity for local simulation).
    void Emit(int count, const Affine& emitterToSpace = Affine{});

    // Advances by a frame: the living age and move, then what the frame's share of the cycle
    // emits is born at its moment within the frame and moves for the rest of it.
    void Step(double seconds, const Affine& emitterToSpace = Affine{});

    // Play was called and emission has neither been stopped nor run out (a looping emitter
    // emits until stopped).
    bool IsEmitting() const { return _isEmitting; }
    // Still emitting or still showing particles; false once it has finished.
    bool IsAlive() const { return _isEmitting || !_particles.empty(); }
    std::span<const Particle> Particles() const { return _particles; }
    // Seconds since Play.
    double Time() const { return _time; }

private:
    // Draws a particle's values and moves it for the part of the frame after its birth.
    void Spawn(const Affine& emitterToSpace, float age);
    void Advance(Particle& particle, float seconds) const;
    void EmitByRate(double from, double to, const Affine& emitterToSpace);
    void EmitBursts(double from, double to, const Affine& emitterToSpace);
    float Draw() { return static_cast<float>(_random.NextDouble()); }

    ParticleSettings _settings;
    Random _random;
    std::vector<Particle> _particles;
    double _time = 0.0;
    // How many the emission rate has given since Play.
    std::int64_t _rateEmitted = 0;
    bool _isEmitting = false;
};

} // namespace engine
