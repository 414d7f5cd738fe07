#include "engine/tween/Tween.h"

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine
{

TweenHandle::TweenHandle(const Tween& tween) : _slot(tween._slot), _generation(tween._generation) {}

bool TweenHandle::IsPlaying() const
{
    const Tween* tween = Get();
    return tween != nullptr && tween->IsPlaying();
}

void TweenHandle::Pause() const
{
    if (Tween* tween = Get())
    {
        tween->Pause();
    }
}

void TweenHandle::Play() const
{
    if (Tween* tween = Get())
    {
        tween->Play();
    }
}

void TweenHandle::Complete() const
{
    if (Tween* tween = Get())
    {
        tween->Complete();
    }
}

void TweenHandle::Kill(bool complete) const
{
    if (Tween* tween = Get())
    {
        tween->Kill(complete);
    }
}

Tween::Tween(double duration)
    : _slot(HandleTable::Acquire(this)), _generation(_slot->generation),
      _duration(std::isfinite(duration) ? std::max(0.0, duration) : 0.0),
      _overshoot(DefaultOvershoot(DEFAULT_EASE)), _period(DefaultPeriod(DEFAULT_EASE))
{
}

Tween::~Tween()
{
    if (_slot != nullptr)
    {
        HandleTable::Release(_slot);
    }
}

Tween& Tween::SetEase(Ease ease)
{
    return SetEase(ease, DefaultOvershoot(ease), DefaultPeriod(ease));
}

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude)
{
    return SetEase(ease, overshootOrAmplitude, DefaultPeriod(ease));
}

Tween& Tween::SetEase(Ease ease, float amplitude, float period)
{
    _ease = ease;
    _overshoot = amplitude;
    _period = period;
    _hasEase = true;
    return *this;
}

void Tween::SetDefaultEase(Ease ease)
{
    if (!_hasEase)
    {
        _ease = ease;
        _overshoot = DefaultOvershoot(ease);
        _period = DefaultPeriod(ease);
    }
}

Tween& Tween::SetDelay(double seconds)
{
    _delay = std::isfinite(seconds) ? std::max(0.0, seconds) : 0.0;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type)
{
    _loops = loops < 0 ? -1 : std::max(1, loops);
    _loopType = type;
    return *this;
}

Tween& Tween::SetRelative(bool relative)
{
    _isRelative = relative;
    return *this;
}

Tween& Tween::From()
{
    if (_isStarted)
    {
        Log::Warning("A tween that has started cannot be turned round to play from its value");
        return *this;
    }
    OnFrom();
    return *this;
}

void Tween::OnFrom()
{
    Log::Warning("Only a tween of a single value can play from its value");
}

Tween& Tween::SetIgnoreTimeScale(bool ignore)
{
    _ignoresTimeScale = ignore;
    return *this;
}

Tween& Tween::SetTarget(SceneObject& target)
{
    _target = target;
    _life = engine::Handle<Tracked>(static_cast<Tracked&>(target));
    _hasLife = true;
    return *this;
}

Tween& Tween::SetTarget(Component& target)
{
    _target = target.Object();
    _life = engine::Handle<Tracked>(static_cast<Tracked&>(target));
    _hasLife = true;
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback)
{
    _onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback)
{
    _onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback)
{
    _onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback)
{
    _onKill = std::move(callback);
    return *this;
}

SceneObject* Tween::Target() const
{
    return _target.Get();
}

bool Tween::IsAimedAt(const SceneObject& object) const
{
    return _target.Get() == &object;
}

bool Tween::IsTargetAlive() const
{
    return !_hasLife || _life.Get() != nullptr;
}

double Tween::TotalDuration() const
{
    if (_loops < 0)
    {
        return _duration > 0.0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return _duration * _loops;
}

int Tween::LoopAt(double position) const
{
    if (_duration <= 0.0)
    {
        return 0;
    }
    const double total = TotalDuration();
    if (position >= total)
    {
        return _loops - 1;
    }
    return static_cast<int>(std::floor(position / _duration));
}

void Tween::ApplyLoop(int loop, double local)
{
    const double t = _duration > 0.0 ? std::clamp(local / _duration, 0.0, 1.0) : 1.0;
    const bool isBackward = _loopType == LoopType::Yoyo && loop % 2 == 1;
    _loopTime = isBackward ? _duration - local : local;
    const float progress = static_cast<float>(isBackward ? 1.0 - t : t);
    OnApply(EaseValue(_ease, progress, _overshoot, _period),
            _loopType == LoopType::Incremental ? loop : 0);
}

bool Tween::Start()
{
    _isStarted = true;
    if (!OnStartup())
    {
        EndSilently();
        return false;
    }
    Fire(_onStart);
    return !_isEnded;
}

void Tween::Advance(double seconds)
{
    if (_isEnded)
    {
        return;
    }
    // Checked even while paused, so that a paused tween of a destroyed object does not keep
    // its awaiters waiting.
    if (!IsTargetAlive())
    {
        EndSilently();
        return;
    }
    if (!_isPlaying)
    {
        return;
    }
    if (_delayElapsed < _delay)
    {
        _delayElapsed += seconds;
        if (_delayElapsed < _delay)
        {
            return;
        }
        seconds = _delayElapsed - _delay;
        _delayElapsed = _delay;
    }
    if (!_isStarted && !Start())
    {
        return;
    }
    if (MoveTo(_position + seconds) && !_isEnded)
    {
        Finish();
    }
}

bool Tween::MoveTo(double position)
{
    if (_duration <= 0.0)
    {
        // Nothing to play: the value is where all the loops would leave it.
        const int loops = std::max(1, _loops);
        const bool isAtStart = _loopType == LoopType::Yoyo && loops % 2 == 0;
        _loopTime = 0.0;
        OnApply(EaseValue(_ease, isAtStart ? 0.0f : 1.0f, _overshoot, _period),
                _loopType == LoopType::Incremental ? loops - 1 : 0);
        if (_isEnded)
        {
            return false;
        }
        Fire(_onUpdate);
        return true;
    }
    const double total = TotalDuration();
    position = std::clamp(position, _position, total);
    const int from = LoopAt(_position);
    const int to = LoopAt(position);
    if (to > from)
    {
        // Finish the loop being left, so that whatever lies at its end is passed.
        ApplyLoop(from, _duration);
        if (_isEnded)
        {
            return false;
        }
        if (_loopType == LoopType::Restart)
        {
            OnRewind();
        }
    }
    _position = position;
    ApplyLoop(to, position - to * _duration);
    if (_isEnded)
    {
        return false;
    }
    Fire(_onUpdate);
    return position >= total;
}

void Tween::Seek(double position)
{
    const double total = TotalDuration();
    _position = std::clamp(position, 0.0, std::isfinite(total) ? total : position);
    if (_duration <= 0.0)
    {
        _loopTime = 0.0;
        OnApply(EaseValue(_ease, _position > 0.0 ? 1.0f : 0.0f, _overshoot, _period), 0);
        return;
    }
    const int loop = LoopAt(_position);
    ApplyLoop(loop, _position - loop * _duration);
}

void Tween::RenderInSequence(double local, bool isForward)
{
    if (_isEnded || !IsTargetAlive())
    {
        return;
    }
    const double position = local - _delay;
    if (!_isStarted)
    {
        if (position < 0.0 || !Start())
        {
            return;
        }
    }
    if (!isForward)
    {
        Seek(std::max(0.0, position));
        _hasReachedEnd = _position >= TotalDuration() && _duration > 0.0;
        return;
    }
    if (position < 0.0)
    {
        return;
    }
    if (MoveTo(position) && !_hasReachedEnd && !_isEnded)
    {
        _hasReachedEnd = true;
        Fire(_onComplete);
    }
}

void Tween::RewindInSequence()
{
    if (!_isStarted || _isEnded)
    {
        return;
    }
    OnRewind();
    if (IsTargetAlive())
    {
        Seek(0.0);
    }
    _position = 0.0;
    _hasReachedEnd = false;
}

void Tween::Complete()
{
    if (_isEnded)
    {
        return;
    }
    if (_parent != nullptr)
    {
        Log::Warning("A tween inside a sequence is completed with its sequence");
        return;
    }
    if (!IsTargetAlive())
    {
        EndSilently();
        return;
    }
    if (!_isStarted)
    {
        _delayElapsed = _delay;
        if (!Start())
        {
            return;
        }
    }
    if (_loops < 0)
    {
        // An endless tween ends with the loop under way.
        _loops = LoopAt(_position) + 1;
    }
    MoveTo(TotalDuration());
    if (!_isEnded)
    {
        Finish();
    }
}

void Tween::Kill(bool complete)
{
    if (_isEnded)
    {
        return;
    }
    if (_parent != nullptr)
    {
        Log::Warning("A tween inside a sequence is killed with its sequence");
        return;
    }
    if (complete)
    {
        Complete();
        return;
    }
    End();
    if (IsTargetAlive())
    {
        Fire(_onKill);
    }
}

void Tween::Finish()
{
    End();
    Fire(_onComplete);
    Fire(_onKill);
}

void Tween::EndSilently()
{
    End();
}

void Tween::End()
{
    _isEnded = true;
    if (_slot != nullptr)
    {
        HandleTable::Release(_slot);
        _slot = nullptr;
    }
    OnEnded();
}

void Tween::Fire(const std::function<void()>& callback)
{
    if (callback)
    {
        callback();
    }
}

} // namespace engine
