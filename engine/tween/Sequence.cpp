#include "engine/tween/Sequence.h"

#include "engine/Log.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine
{

Sequence::Sequence() : Tween(0.0)
{
    SetDefaultEase(Ease::Linear);
}

Sequence::~Sequence() = default;

bool Sequence::CanAdd(const Tween* tween) const
{
    if (HasStarted() || !IsActive())
    {
        Log::Warning("Nothing can be added to a sequence once it has started");
        return false;
    }
    if (tween == nullptr)
    {
        return true;
    }
    if (tween == this || tween->_parent != nullptr || tween->HasStarted() || !tween->IsActive() ||
        tween->_runner != Runner())
    {
        Log::Warning("Only a fresh tween of the same runner can be placed in a sequence");
        return false;
    }
    return true;
}

void Sequence::Place(double atSeconds, Tween& tween)
{
    std::unique_ptr<Tween> owned = Runner()->Release(tween);
    if (!owned)
    {
        Log::Warning("The tween to place in a sequence was not found in its runner");
        return;
    }
    if (owned->_loops < 0)
    {
        Log::Warning("An endless tween plays a single loop inside a sequence");
        owned->_loops = 1;
    }
    owned->_parent = this;
    const double start = std::isfinite(atSeconds) ? std::max(0.0, atSeconds) : 0.0;
    _duration = std::max(_duration, start + owned->SpanInSequence());
    _entries.push_back(Entry{start, std::move(owned), {}});
}

Sequence& Sequence::Append(Tween& tween)
{
    if (CanAdd(&tween))
    {
        Place(_duration, tween);
    }
    return *this;
}

Sequence& Sequence::Insert(double atSeconds, Tween& tween)
{
    if (CanAdd(&tween))
    {
        Place(atSeconds, tween);
    }
    return *this;
}

Sequence& Sequence::AppendInterval(double seconds)
{
    if (CanAdd(nullptr) && std::isfinite(seconds))
    {
        _duration += std::max(0.0, seconds);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback)
{
    return InsertCallback(_duration, std::move(callback));
}

Sequence& Sequence::InsertCallback(double atSeconds, std::function<void()> callback)
{
    if (CanAdd(nullptr))
    {
        const double start = std::isfinite(atSeconds) ? std::max(0.0, atSeconds) : 0.0;
        _duration = std::max(_duration, start);
        _entries.push_back(Entry{start, nullptr, std::move(callback)});
    }
    return *this;
}

bool Sequence::IsAimedAt(const SceneObject& object) const
{
    if (Tween::IsAimedAt(object))
    {
        return true;
    }
    return std::any_of(_entries.begin(), _entries.end(),
                       [&object](const Entry& entry)
                       { return entry.tween && entry.tween->IsAimedAt(object); });
}

void Sequence::OnApply(float eased, int /*loop*/)
{
    const double to = _ease == Ease::Linear
                          ? _loopTime
                          : std::clamp(static_cast<double>(eased), 0.0, 1.0) * _duration;
    const double from = _playhead;
    _playhead = to;
    if (to >= from)
    {
        RenderForward(from, to);
    }
    else
    {
        RenderBackward(from, to);
    }
}

// Everything whose time lies in (from, to] is passed, in the order it was placed.
void Sequence::RenderForward(double from, double to)
{
    for (std::size_t i = 0; i < _entries.size() && IsActive(); ++i)
    {
        Entry& entry = _entries[i];
        if (!entry.tween)
        {
            if (entry.start > from && entry.start <= to && entry.callback)
            {
                entry.callback();
            }
            continue;
        }
        const double span = entry.tween->SpanInSequence();
        if (to < entry.start || from >= entry.start + span)
        {
            continue;
        }
        entry.tween->RenderInSequence(std::min(to - entry.start, span), true);
    }
}

// Going backward, the tweens the playhead crosses are set back in reverse order, without
// callbacks.
void Sequence::RenderBackward(double from, double to)
{
    for (std::size_t i = _entries.size(); i-- > 0 && IsActive();)
    {
        Entry& entry = _entries[i];
        if (!entry.tween)
        {
            continue;
        }
        const double span = entry.tween->SpanInSequence();
        if (from < entry.start || to >= entry.start + span)
        {
            continue;
        }
        entry.tween->RenderInSequence(std::max(0.0, to - entry.start), false);
    }
}

void Sequence::OnRewind()
{
    for (std::size_t i = _entries.size(); i-- > 0;)
    {
        if (_entries[i].tween)
        {
            _entries[i].tween->RewindInSequence();
        }
    }
    _playhead = -1.0;
}

void Sequence::OnEnded()
{
    for (Entry& entry : _entries)
    {
        if (entry.tween && entry.tween->IsActive())
        {
            entry.tween->End();
        }
    }
}

} // namespace engine
