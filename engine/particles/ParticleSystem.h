#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/particles/ParticleSimulation.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine
{

class SceneObject;
class Sprite;
class SpriteRenderer;

// What a particle system does to its object once it has finished.
enum class ParticleStopAction
{
    None,
    // Turns the object off, which hands a pooled effect back to its pool.
    Deactivate,
    Destroy,
};

// A visual effect made of one or more emitters, each with its settings and its sprite, stepped
// on game time (or real time when asked) and drawn as sprites: the component keeps a child
// object "Particles" holding one sprite object per live particle, reused from frame to frame.
// It plays when its object is enabled unless told not to, so a pooled effect starts over each
// time it is handed out. It has finished once every emitter has stopped emitting and its last
// particle has died: Finished is raised once per play, the stop action is applied, and a
// routine can wait for it with WaitForParticles.
class ParticleSystem final : public Component
{
public:
    // Returns the emitter's index. Its generator is seeded from the system's seed and the index.
    std::size_t AddEmitter(ParticleSettings settings, const Sprite* sprite, int sortingOrder = 0);
    std::size_t EmitterCount() const { return _emitters.size(); }
    // Throws std::out_of_range past the last emitter.
    const ParticleSimulation& Emitter(std::size_t index) const;

    // Reseeds every emitter; the same seed replays the same particles.
    void SetSeed(std::int32_t seed);
    bool PlaysOnEnable() const { return _playsOnEnable; }
    void SetPlayOnEnable(bool plays) { _playsOnEnable = plays; }
    ParticleStopAction StopAction() const { return _stopAction; }
    void SetStopAction(ParticleStopAction action) { _stopAction = action; }
    bool IgnoresTimeScale() const { return _ignoresTimeScale; }
    void SetIgnoreTimeScale(bool ignores) { _ignoresTimeScale = ignores; }
    // Added to every emitter's sorting order, so that an effect shown inside a layer that is
    // drawn late (a world canvas of a high order) is drawn with that layer, not under it.
    int SortingOffset() const { return _sortingOffset; }
    void SetSortingOffset(int offset) { _sortingOffset = offset; }

    // Clears what is left and emits from the start of every emitter's first cycle.
    void Play();
    // Ends emission; the living particles play out, then the system finishes.
    void Stop();
    // Removes every particle now; a stopped system then finishes in its next update.
    void Clear();
    // Emits this many from every emitter at once.
    void Emit(int count);

    // Still emitting or showing particles.
    bool IsAlive() const;
    // Played, and nothing is left to emit or show.
    bool IsFinished() const { return _wasPlayed && !IsAlive(); }
    std::size_t ParticleCount() const;
    Event<>& Finished() { return _finished; }

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    struct Layer
    {
        ParticleSimulation simulation;
        Handle<const Sprite> sprite;
        int sortingOrder = 0;
        std::vector<Handle<SpriteRenderer>> renderers;
        std::size_t shown = 0;
    };

    Affine EmitterToSpace(const Layer& layer) const;
    SceneObject& Holder();
    // Puts the sprites where the particles are.
    void Show(Layer& layer);

    std::vector<Layer> _emitters;
    Handle<SceneObject> _holder;
    Event<> _finished;
    std::int32_t _seed = 0;
    int _sortingOffset = 0;
    ParticleStopAction _stopAction = ParticleStopAction::None;
    bool _playsOnEnable = true;
    bool _ignoresTimeScale = false;
    bool _wasPlayed = false;
    bool _hasReportedFinish = false;
};

// The wait condition of a routine that waits for a particle system to finish.
struct ParticlesHaveFinished
{
    Handle<ParticleSystem> system;
    bool operator()() const { return !system || !system->IsAlive(); }
};

// Resumes once the system has nothing left to emit or show, or is gone.
inline WaitUntil<ParticlesHaveFinished> WaitForParticles(ParticleSystem& system)
{
    return WaitUntil<ParticlesHaveFinished>(ParticlesHaveFinished{Handle<ParticleSystem>(system)});
}

} // namespace engine
