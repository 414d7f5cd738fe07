#include "engine/particles/ParticleSystem.h"

#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace engine
{
namespace
{

// Spreads the emitters of one system over unrelated sequences.
std::int32_t EmitterSeed(std::int32_t seed, std::size_t index)
{
    const std::uint32_t mixed =
        static_cast<std::uint32_t>(seed) + static_cast<std::uint32_t>(index) * 0x9E3779B9u;
    return static_cast<std::int32_t>(mixed & 0x7FFFFFFFu);
}

} // namespace

std::size_t ParticleSystem::AddEmitter(ParticleSettings settings, const Sprite* sprite,
                                       int sortingOrder)
{
    const std::size_t index = _emitters.size();
    _emitters.push_back(Layer{ParticleSimulation(std::move(settings), EmitterSeed(_seed, index)),
                              Handle<const Sprite>(sprite),
                              sortingOrder,
                              {},
                              0});
    // An emitter added to a system under way joins in, as if it had been there from the start.
    if (_wasPlayed && !_hasReportedFinish)
    {
        _emitters.back().simulation.Play();
    }
    return index;
}

const ParticleSimulation& ParticleSystem::Emitter(std::size_t index) const
{
    if (index >= _emitters.size())
    {
        throw std::out_of_range("ParticleSystem::Emitter: no emitter " + std::to_string(index));
    }
    return _emitters[index].simulation;
}

void ParticleSystem::SetSeed(std::int32_t seed)
{
    _seed = seed;
    for (std::size_t i = 0; i < _emitters.size(); ++i)
    {
        _emitters[i].simulation.Reseed(EmitterSeed(seed, i));
    }
}

void ParticleSystem::Play()
{
    _wasPlayed = true;
    _hasReportedFinish = false;
    for (Layer& layer : _emitters)
    {
        layer.simulation.Clear();
        layer.simulation.Play();
    }
}

void ParticleSystem::Stop()
{
    for (Layer& layer : _emitters)
    {
        layer.simulation.Stop();
    }
}

void ParticleSystem::Clear()
{
    for (Layer& layer : _emitters)
    {
        layer.simulation.Clear();
    }
}

void ParticleSystem::Emit(int count)
{
    for (Layer& layer : _emitters)
    {
        layer.simulation.Emit(count, EmitterToSpace(layer));
    }
}

bool ParticleSystem::IsAlive() const
{
    for (const Layer& layer : _emitters)
    {
        if (layer.simulation.IsAlive())
        {
            return true;
        }
    }
    return false;
}

std::size_t ParticleSystem::ParticleCount() const
{
    std::size_t count = 0;
    for (const Layer& layer : _emitters)
    {
        count += layer.simulation.Particles().size();
    }
    return count;
}

void ParticleSystem::OnEnable()
{
    if (_playsOnEnable)
    {
        Play();
    }
}

void ParticleSystem::OnUpdate()
{
    const double seconds =
        _ignoresTimeScale ? GetTime().UnscaledDeltaTime() : GetTime().DeltaTime();
    for (Layer& layer : _emitters)
    {
        layer.simulation.Step(seconds, EmitterToSpace(layer));
    }
    if (_emitters.empty() || !_wasPlayed || _hasReportedFinish || IsAlive())
    {
        return;
    }
    _hasReportedFinish = true;
    const Handle<ParticleSystem> self(this);
    _finished.Raise();
    // A listener may have destroyed the effect already.
    if (!self || IsBeingDestroyed())
    {
        return;
    }
    switch (_stopAction)
    {
    case ParticleStopAction::None:
        break;
    case ParticleStopAction::Deactivate:
        Object().SetActive(false);
        break;
    case ParticleStopAction::Destroy:
        Scenes().Destroy(Object());
        break;
    }
}

void ParticleSystem::OnLateUpdate()
{
    for (Layer& layer : _emitters)
    {
        Show(layer);
    }
}

void ParticleSystem::OnDestroy()
{
    // Destroying the component alone must not leave its sprites behind.
    if (SceneObject* holder = _holder.Get(); holder != nullptr && !holder->IsBeingDestroyed())
    {
        Scenes().Destroy(*holder);
    }
}

Affine ParticleSystem::EmitterToSpace(const Layer& layer) const
{
    return layer.simulation.Settings().space == SimulationSpace::World
               ? GetTransform().LocalToWorld()
               : Affine{};
}

SceneObject& ParticleSystem::Holder()
{
    if (SceneObject* holder = _holder.Get(); holder != nullptr)
    {
        return *holder;
    }
    // The sprites went with the old holder.
    for (Layer& layer : _emitters)
    {
        layer.renderers.clear();
        layer.shown = 0;
    }
    SceneObject& holder = Scenes().CreateObject("Particles", Object());
    _holder = Handle<SceneObject>(holder);
    return holder;
}

void ParticleSystem::Show(Layer& layer)
{
    const auto particles = layer.simulation.Particles();
    if (particles.empty() && layer.shown == 0)
    {
        return;
    }
    SceneObject& holder = Holder();
    const Sprite* sprite = layer.sprite.Get();
    float unit = sprite != nullptr ? sprite->Size().x : 1.0f;
    if (!(unit > 0.0f))
    {
        unit = 1.0f;
    }
    const bool isWorld = layer.simulation.Settings().space == SimulationSpace::World;
    const Affine worldToLocal = isWorld ? GetTransform().WorldToLocal() : Affine{};

    for (std::size_t i = 0; i < particles.size(); ++i)
    {
        if (i >= layer.renderers.size())
        {
            layer.renderers.emplace_back();
        }
        SpriteRenderer* renderer = layer.renderers[i].Get();
        if (renderer == nullptr)
        {
            SceneObject& object = Scenes().CreateObject("Particle", holder);
            renderer = &object.AddComponent<SpriteRenderer>();
            layer.renderers[i] = Handle<SpriteRenderer>(renderer);
        }
        SceneObject& object = renderer->Object();
        if (!object.IsActiveSelf())
        {
            object.SetActive(true);
        }
        const Particle& particle = particles[i];
        Transform& transform = object.GetTransform();
        transform.SetLocalPosition(isWorld ? worldToLocal.TransformPoint(particle.position)
                                           : particle.position);
        transform.SetLocalEulerAngles({0.0f, 0.0f, particle.rotation});
        const float scale = particle.size / unit;
        transform.SetLocalScale({scale, scale, 1.0f});
        renderer->SetSprite(sprite);
        renderer->SetColor(particle.color);
        renderer->SetSortingOrder(layer.sortingOrder + _sortingOffset);
    }
    for (std::size_t i = particles.size(); i < layer.shown && i < layer.renderers.size(); ++i)
    {
        if (SpriteRenderer* renderer = layer.renderers[i].Get(); renderer != nullptr)
        {
            renderer->Object().SetActive(false);
        }
    }
    layer.shown = particles.size();
}

} // namespace engine
