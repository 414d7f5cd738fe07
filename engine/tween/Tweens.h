#pragma once

#include "engine/Random.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine
{

class SceneObject;
class Sequence;
class Time;
class Tween;

// The tween runner: owns every running tween and steps each once per frame, on game time or,
// for tweens that ignore the time scale, on real time. The engine owns one and steps it after
// the components' updates and before the routines, so a routine awaiting a tween resumes in
// the frame the tween ends. A tween made during a frame's updates starts moving in the next
// frame; one made between frames moves by the whole of the next frame.
//
// Shortcuts for the usual properties are free functions over a runner (TransformTweens.h,
// RenderTweens.h); any other property is driven through a getter and a setter (TweenTo in
// ValueTween.h).
class Tweens
{
public:
    explicit Tweens(const Time& time);
    ~Tweens();
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    // Takes a new tween and returns it for configuration.
    template <class T> T& Add(std::unique_ptr<T> tween)
    {
        T& added = *tween;
        Adopt(std::move(tween));
        return added;
    }

    // An empty sequence to fill with Append and Insert.
    Sequence& CreateSequence();
    // A tween that changes nothing and calls back once the seconds have passed.
    Tween& DelayedCall(double seconds, std::function<void()> callback);

    // Kills every tween aimed at the object or one of its components (a sequence when one of
    // its tweens is), completing each first when asked. Tweens that their callbacks start are
    // left running. Returns how many were ended.
    int Kill(const SceneObject& target, bool complete = false);
    // Completes every tween aimed at the object: each jumps to its end and fires OnComplete.
    int Complete(const SceneObject& target);
    bool IsTweening(const SceneObject& target) const;

    // Tweens that have not ended, sequences counted once with whatever they hold.
    std::size_t ActiveCount() const;

    // The generator behind shakes; seed it for repeatable shakes.
    Random& GetRandom() { return _random; }
    void Seed(std::int32_t seed) { _random = Random(seed); }

    const Time& GetTime() const { return _time; }

    // One frame: advances every tween by the frame's delta and drops the ones that ended.
    void Step();

private:
    friend class Sequence;

    void Adopt(std::unique_ptr<Tween> tween);
    // Hands a tween over to a sequence; none when it is not held here.
    std::unique_ptr<Tween> Release(Tween& tween);
    void Compact();

    const Time& _time;
    Random _random;
    std::vector<std::unique_ptr<Tween>> _tweens;
    // Released or ended tweens leave holes that are closed after a step.
    bool _hasHoles = false;
    int _stepDepth = 0;
};

} // namespace engine
