#pragma once

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/tween/Ease.h"

#include <cstdint>
#include <functional>

namespace engine
{

class Component;
class SceneObject;
class Sequence;
class Tween;
class Tweens;

enum class LoopType : std::uint8_t
{
    // Each loop starts again from the start value.
    Restart,
    // Loops alternate forward and backward.
    Yoyo,
    // Each loop starts where the previous one ended, so the change adds up.
    Incremental,
};

// A reference to a tween that stays safe after the tween has ended: it then reads as inactive
// and every control is ignored. Awaiting it from a routine waits until the tween has ended,
// whether it completed or was killed.
class TweenHandle
{
public:
    TweenHandle() = default;
    TweenHandle(const Tween& tween);

    // Waiting out its delay, playing or paused; false once completed or killed.
    bool IsActive() const { return Get() != nullptr; }
    explicit operator bool() const { return IsActive(); }
    Tween* Get() const
    {
        if (_slot == nullptr || _slot->generation != _generation || _slot->target == nullptr)
        {
            return nullptr;
        }
        return static_cast<Tween*>(_slot->target);
    }
    Tween* operator->() const { return Get(); }

    bool IsPlaying() const;
    void Pause() const;
    void Play() const;
    void Complete() const;
    void Kill(bool complete = false) const;

    auto operator co_await() const;

    // Two handles are equal when they name the same active tween, or when both read as none.
    friend bool operator==(const TweenHandle& a, const TweenHandle& b)
    {
        return a.Get() == b.Get();
    }

private:
    HandleSlot* _slot = nullptr;
    std::uint32_t _generation = 0;
};

// The wait condition of a routine that awaits a tween.
struct TweenHasEnded
{
    TweenHandle tween;
    bool operator()() const { return !tween.IsActive(); }
};

// Resumes the awaiting routine in the first frame after the tween has ended (at once when it
// already has).
inline WaitUntil<TweenHasEnded> WaitForTween(TweenHandle tween)
{
    return WaitUntil<TweenHasEnded>(TweenHasEnded{tween});
}

inline auto TweenHandle::operator co_await() const
{
    return WaitForTween(*this);
}

// Something that changes over time: a property driven from a start to an end value, a path, a
// shake, or a sequence of other tweens. The runner (Tweens) owns every tween and steps it once
// per frame; callers configure it through the returned reference right after creating it and
// keep a TweenHandle, never the reference, across frames.
//
// A tween waits out its delay, then reads its start values and plays its loops. It ends when
// the last loop completes, when it is killed, or, silently and without callbacks, when the
// object or component it drives has been destroyed.
class Tween
{
public:
    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // The default is DEFAULT_EASE; sequences, punches and shakes default to Linear.
    Tween& SetEase(Ease ease);
    // Overshoot for the Back curves, amplitude for the Elastic ones, legs for the Flash ones.
    Tween& SetEase(Ease ease, float overshootOrAmplitude);
    Tween& SetEase(Ease ease, float amplitude, float period);
    // Seconds before the first loop starts; counted once, not per loop.
    Tween& SetDelay(double seconds);
    // loops -1 repeats until killed or completed; 0 counts as 1.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The end value is an offset from the start value read when the tween starts.
    Tween& SetRelative(bool relative = true);
    // Plays from the given value to the current one instead: the target jumps to the given
    // value now. Call it after SetRelative when the given value is an offset. Only tweens of a
    // single value can do this; others log a warning.
    Tween& From();
    // Runs on real time, so that a time scale of 0 does not freeze it.
    Tween& SetIgnoreTimeScale(bool ignore = true);
    // What the tween is about, for killing or completing every tween of an object. Ends the
    // tween silently once destroyed; the shortcuts set it themselves.
    Tween& SetTarget(SceneObject& target);
    Tween& SetTarget(Component& target);

    // When the delay is over and the start values have been read.
    Tween& OnStart(std::function<void()> callback);
    // After every change of the value.
    Tween& OnUpdate(std::function<void()> callback);
    // When the last loop has played, or Complete was asked.
    Tween& OnComplete(std::function<void()> callback);
    // When the tween goes away for good: after completing, or when killed.
    Tween& OnKill(std::function<void()> callback);

    void Pause() { _isPlaying = false; }
    void Play() { _isPlaying = true; }
    // Jumps to the end (the end of the loop under way for infinite loops), fires OnComplete
    // and ends.
    void Complete();
    // Ends where it is (OnKill only), or first completes it when asked.
    void Kill(bool complete = false);

    bool IsActive() const { return !_isEnded; }
    bool IsPlaying() const { return _isPlaying && !_isEnded; }
    // The delay is over and the start values have been read.
    bool HasStarted() const { return _isStarted; }
    double Duration() const { return _duration; }
    double Delay() const { return _delay; }
    int Loops() const { return _loops; }
    // Seconds played since the delay ended.
    double Elapsed() const { return _position; }
    SceneObject* Target() const;
    TweenHandle GetHandle() const { return TweenHandle(*this); }

    // True when the tween drives the object or one of its components (a sequence: when one of
    // its tweens does).
    virtual bool IsAimedAt(const SceneObject& object) const;

protected:
    explicit Tween(double duration);

    // Reads the start values; false when the target is gone.
    virtual bool OnStartup() { return true; }
    // Sets the value for the eased progress (0 at the start value, 1 at the end) within the
    // loop with this index; the index counts only for incremental loops and is 0 otherwise.
    virtual void OnApply(float eased, int loop) = 0;
    // A restart loop begins again (sequences put their tweens back to their start).
    virtual void OnRewind() {}
    virtual void OnFrom();
    // The tween has ended, by any means.
    virtual void OnEnded() {}

    bool IsRelative() const { return _isRelative; }
    bool IsTargetAlive() const;
    void SetDefaultEase(Ease ease);
    Tweens* Runner() const { return _runner; }

private:
    friend class Sequence;
    friend class Tweens;
    friend class TweenHandle;

    double TotalDuration() const;
    int LoopAt(double position) const;
    void ApplyLoop(int loop, double local);
    // Reads the start values and fires OnStart; false when the tween ended on the way.
    bool Start();
    // Advances by a frame's seconds, when top-level.
    void Advance(double seconds);
    // Moves the playhead forward to position, firing OnUpdate; true when it reached the end.
    bool MoveTo(double position);
    // Sets the value at position, without callbacks (sequences going backward or rewinding).
    void Seek(double position);
    // Played as part of a sequence, at this many seconds from its place there (delay
    // included).
    void RenderInSequence(double local, bool isForward);
    void RewindInSequence();
    double SpanInSequence() const { return _delay + TotalDuration(); }
    void Finish();
    void EndSilently();
    void End();
    void Fire(const std::function<void()>& callback);

    Tweens* _runner = nullptr;
    Sequence* _parent = nullptr;
    HandleSlot* _slot = nullptr;
    std::uint32_t _generation = 0;
    engine::Handle<SceneObject> _target;
    engine::Handle<Tracked> _life;
    std::function<void()> _onStart;
    std::function<void()> _onUpdate;
    std::function<void()> _onComplete;
    std::function<void()> _onKill;
    double _duration = 0.0;
    double _delay = 0.0;
    double _delayElapsed = 0.0;
    double _position = 0.0;
    // Seconds into the loop being applied, counted backward on a yoyo's way back; sequences
    // place their contents by it exactly rather than through the float ease.
    double _loopTime = 0.0;
    std::uint64_t _createdFrame = 0;
    int _loops = 1;
    float _overshoot = 0.0f;
    float _period = 0.0f;
    Ease _ease = DEFAULT_EASE;
    LoopType _loopType = LoopType::Restart;
    bool _hasEase = false;
    bool _hasLife = false;
    bool _isRelative = false;
    bool _ignoresTimeScale = false;
    bool _isPlaying = true;
    bool _isStarted = false;
    bool _hasReachedEnd = false;
    bool _isEnded = false;
};

} // namespace engine
