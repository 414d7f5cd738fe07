/*
 * Steps playing entries forward in time and turns them into bone poses and slot looks. Update
 * moves the tracks on through UpdateTrack and Advance, which only note what happened in _notices;
 * Drain then raises those notes as callbacks. Apply reads the entries' times, builds the pose in
 * scratch buffers and writes it to the skeleton, so a frame calls Update first and Apply after it.
 * An entry belongs to its track, or to the entry fading in over it, until Retire hands it to
 * _retired to outlive its last notices.
 */
#include "engine/skeleton/AnimationState.h"

#include "engine/Log.h"
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine
{

namespace
{

// What an empty entry plays: nothing, for no time.
const AnimationData& EmptyAnimation()
{
    // Static, because a TrackEntry keeps a pointer to its animation and not a copy.
    static const AnimationData empty{"<empty>", 0.0f, {}, {}, {}};
    return empty;
}

// Completions counted in one update at most, so a huge step on a very short loop cannot spin.
constexpr int MAX_CYCLES_PER_UPDATE = 64;

// Bends the fraction between two keys by the earlier key's curve. Stepped gives 0, which holds the
// earlier key until the next is reached; Smooth eases in and out, so 0.25 becomes 0.0625 * 2.5 =
// 0.15625.
float Ease(Curve curve, float t)
{
    switch (curve)
    {
    case Curve::Stepped:
        return 0.0f;
    case Curve::Smooth:
        return t * t * (3.0f - 2.0f * t);
    case Curve::Linear:
        break;
    }
    return t;
}

// The index of the last key at or before the time, and how far it is towards the next.
template <class K> std::size_t Segment(const std::vector<K>& keys, float time, float& fraction)
{
    fraction = 0.0f;
    // Up to the first key, that key holds. The keys must be sorted by time and not empty, as front
    // and upper_bound rely on it.
    if (time <= keys.front().time)
    {
        return 0;
    }
    const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                        [](float t, const K& key) { return t < key.time; });
    // With keys at 0, 1 and 3 and a time of 2, upper_bound finds index 2, the first later key, so
    // the segment is 1 and its linear fraction 0.5.
    const std::size_t index = static_cast<std::size_t>(after - keys.begin()) - 1;
    if (index + 1 >= keys.size())
    {
        return index;
    }
    const float span = keys[index + 1].time - keys[index].time;
    fraction = span > 0.0f ? Ease(keys[index].curve, (time - keys[index].time) / span) : 1.0f;
    return index;
}

// Blends the plain numbers without seeking the shorter turn: halfway from 350 to 10 is 180, while
// 350 to 370 passes through 360.
float AngleAt(const std::vector<AngleKey>& keys, float time)
{
    float f;
    const std::size_t i = Segment(keys, time, f);
    if (i + 1 >= keys.size())
    {
        return keys[i].angle;
    }
    return keys[i].angle + (keys[i + 1].angle - keys[i].angle) * f;
}

Vec2 PairAt(const std::vector<PairKey>& keys, float time)
{
    float f;
    const std::size_t i = Segment(keys, time, f);
    if (i + 1 >= keys.size())
    {
        return {keys[i].x, keys[i].y};
    }
    return {keys[i].x + (keys[i + 1].x - keys[i].x) * f,
            keys[i].y + (keys[i + 1].y - keys[i].y) * f};
}

Color ColorAt(const std::vector<ColorKey>& keys, float time)
{
    float f;
    const std::size_t i = Segment(keys, time, f);
    if (i + 1 >= keys.size())
    {
        return keys[i].color;
    }
    return Color::Lerp(keys[i].color, keys[i + 1].color, f);
}

// Names do not blend, so the last key at or before the time counts. Earlier than the first key it
// still answers with that key, which is why ApplySlots checks the first key's time itself.
const std::string& AttachmentAt(const std::vector<AttachmentKey>& keys, float time)
{
    std::size_t index = 0;
    for (std::size_t i = 0; i < keys.size() && keys[i].time <= time; ++i)
    {
        index = i;
    }
    return keys[index].attachment;
}

BonePose Lerp(const BonePose& a, const BonePose& b, float t)
{
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t,
            a.rotation + (b.rotation - a.rotation) * t, a.scaleX + (b.scaleX - a.scaleX) * t,
            a.scaleY + (b.scaleY - a.scaleY) * t};
}

// The end of the cycle a looping entry is in (at least its first), or a one-shot's end.
float CycleEnd(const TrackEntry& entry)
{
    const float duration = entry.AnimationEnd();
    if (!entry.IsLooping() || duration <= 0.0f)
    {
        return duration;
    }
    // For a 2 second loop at track time 4.5, ceil(2.25) is 3 and the cycle ends at 6. At time 0
    // ceil gives 0, and max lifts the result to 2.
    const float cycles = std::ceil(entry.TrackTime() / duration);
    return std::max(duration, cycles * duration);
}

} // namespace

TrackEntry::TrackEntry(Key, const AnimationData& animation, int track, bool loop)
    : _animation(&animation), _track(track), _isLooping(loop)
{
}

const std::string& TrackEntry::Name() const
{
    return _animation->name;
}

float TrackEntry::AnimationEnd() const
{
    return _animation->duration;
}

void TrackEntry::SetTimeScale(float scale)
{
    _timeScale = scale > 0.0f ? scale : 0.0f;
}

// Moves _eventTime along, so events between the old and the new time are skipped. Completions are
// not touched: the next notified Advance raises those the jump passed.
void TrackEntry::SetTrackTime(float time)
{
    _trackTime = time > 0.0f ? time : 0.0f;
    _eventTime = _trackTime;
}

void TrackEntry::JumpToEnd()
{
    SetTrackTime(CycleEnd(*this));
}

// Maps the ever-growing track time to a place in the clip: at 5 a 2 second loop is at 1, while a
// one-shot holds its end at 2. A clip with no length stays at 0, which keeps fmod from a zero
// divisor.
float TrackEntry::AnimationTime() const
{
    const float duration = AnimationEnd();
    if (duration <= 0.0f)
    {
        return 0.0f;
    }
    if (_isLooping)
    {
        return std::fmod(_trackTime, duration);
    }
    return std::min(_trackTime, duration);
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {}

AnimationState::~AnimationState() = default;

// Makes tracks on demand, so lower ones may exist with nothing on them. Growing can move the Track
// objects, so a returned pointer holds only until the next call; the entries are on the heap and
// stay where they are.
AnimationState::Track* AnimationState::TrackAt(int index, std::string_view caller)
{
    if (index < 0 || index >= MAX_TRACKS)
    {
        Log::Error("Skeleton '" + _data->Name() + "': " + std::string(caller) + " on track " +
                   std::to_string(index) + ", which is not a track (0 to " +
                   std::to_string(MAX_TRACKS - 1) + ")");
        return nullptr;
    }
    if (static_cast<std::size_t>(index) >= _tracks.size())
    {
        _tracks.resize(static_cast<std::size_t>(index) + 1);
    }
    return &_tracks[static_cast<std::size_t>(index)];
}

// Touches no track, so callers can give up on an unknown name before they drop anything.
std::unique_ptr<TrackEntry> AnimationState::NewEntry(int track, std::string_view name, bool loop)
{
    const AnimationData* animation = _data->FindAnimation(name);
    if (animation == nullptr)
    {
        Log::Error("Skeleton '" + _data->Name() + "' has no animation '" + std::string(name) + "'");
        return nullptr;
    }
    return std::make_unique<TrackEntry>(TrackEntry::Key{}, *animation, track, loop);
}

// Takes an entry out of play without destroying it, since its End notice holds only a Handle. What
// it was fading over goes first, so the older entry's End comes before its own. Null is accepted,
// for a track or entry with nothing to retire. Queued entries that never started get an End too.
void AnimationState::Retire(std::unique_ptr<TrackEntry> entry)
{
    if (!entry)
    {
        return;
    }
    if (entry->_mixingFrom)
    {
        Retire(std::move(entry->_mixingFrom));
    }
    if (!entry->_hasEnded)
    {
        entry->_hasEnded = true;
        _notices.push_back({Notice::Kind::End, Handle<TrackEntry>(entry.get())});
    }
    _retired.push_back(std::move(entry));
}

void AnimationState::Start(Track& track, std::unique_ptr<TrackEntry> entry, float mixDuration)
{
    std::unique_ptr<TrackEntry> previous = std::move(track.current);
    entry->_hasStarted = true;
    entry->_mixDuration = mixDuration;
    if (previous)
    {
        // The replaced entry fades out over the mix, which the caller may still change on the
        // returned entry; with no mix it goes at the next update. Only one entry fades out at a
        // time: what the previous one was still fading over goes now.
        Retire(std::move(previous->_mixingFrom));
        entry->_mixingFrom = std::move(previous);
    }
    _notices.push_back({Notice::Kind::Start, Handle<TrackEntry>(entry.get())});
    track.current = std::move(entry);
    // The entry now at the front has just moved up, and its wait is measured against the new
    // current entry, which must be in place first.
    if (!track.queue.empty())
    {
        BeginWait(*track.current, *track.queue.front());
    }
}

// Fixes _startAfter as a track time of the previous entry: behind a 2 second loop at 4.5 the wait
// runs to 6, and later cycles do not push it back. The delay is counted only from there.
void AnimationState::BeginWait(TrackEntry& previous, TrackEntry& next)
{
    next._startAfter = CycleEnd(previous);
    next._isWaitingForDelay = false;
    next._delayLeft = next._delay;
}

Handle<TrackEntry> AnimationState::SetAnimation(int index, std::string_view name, bool loop)
{
    Track* track = TrackAt(index, "setting '" + std::string(name) + "'");
    if (track == nullptr)
    {
        return {};
    }
    std::unique_ptr<TrackEntry> entry = NewEntry(index, name, loop);
    if (!entry)
    {
        return {};
    }
    while (!track->queue.empty())
    {
        Retire(std::move(track->queue.front()));
        track->queue.pop_front();
    }
    Handle<TrackEntry> handle(entry.get());
    Start(*track, std::move(entry), track->current ? _defaultMix : 0.0f);
    return handle;
}

Handle<TrackEntry> AnimationState::AddAnimation(int index, std::string_view name, bool loop,
                                                float delay)
{
    Track* track = TrackAt(index, "queueing '" + std::string(name) + "'");
    if (track == nullptr)
    {
        return {};
    }
    std::unique_ptr<TrackEntry> entry = NewEntry(index, name, loop);
    if (!entry)
    {
        return {};
    }
    entry->_delay = delay > 0.0f ? delay : 0.0f;
    entry->_delayLeft = entry->_delay;
    // On an empty track the delay counts from now.
    entry->_isWaitingForDelay = !track->current && track->queue.empty();
    Handle<TrackEntry> handle(entry.get());
    // Read before push_back: only the front entry waits on the current one, and those further back
    // get their wait from Start when they reach the front.
    const bool isNext = track->queue.empty();
    track->queue.push_back(std::move(entry));
    if (isNext && track->current)
    {
        BeginWait(*track->current, *track->queue.front());
    }
    return handle;
}

// The empty entry keys no bones, so the blend leads to what lower tracks or the set-up pose give.
// It stays the current entry until replaced, so GetCurrent still returns a handle.
Handle<TrackEntry> AnimationState::SetEmptyAnimation(int index, float mixDuration)
{
    Track* track = TrackAt(index, "emptying");
    if (track == nullptr)
    {
        return {};
    }
    while (!track->queue.empty())
    {
        Retire(std::move(track->queue.front()));
        track->queue.pop_front();
    }
    auto entry = std::make_unique<TrackEntry>(TrackEntry::Key{}, EmptyAnimation(), index, false);
    Handle<TrackEntry> handle(entry.get());
    Start(*track, std::move(entry), mixDuration > 0.0f ? mixDuration : 0.0f);
    return handle;
}

// A track not made yet is ignored without a log. The entries leave the track here, but their End
// callbacks wait for Drain.
void AnimationState::ClearTrack(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= _tracks.size())
    {
        return;
    }
    Track& track = _tracks[static_cast<std::size_t>(index)];
    Retire(std::move(track.current));
    while (!track.queue.empty())
    {
        Retire(std::move(track.queue.front()));
        track.queue.pop_front();
    }
}

void AnimationState::ClearTracks()
{
    for (std::size_t i = 0; i < _tracks.size(); ++i)
    {
        ClearTrack(static_cast<int>(i));
    }
}

Handle<TrackEntry> AnimationState::GetCurrent(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= _tracks.size())
    {
        return {};
    }
    return Handle<TrackEntry>(_tracks[static_cast<std::size_t>(index)].current.get());
}

// With notify false, as for a fading entry, time moves on but no events or completions are noted.
// Otherwise events come before completions, so a step over two loop ends notes the events of those
// cycles first and then two Completes.
void AnimationState::Advance(TrackEntry& entry, float delta, bool notify)
{
    entry._trackTime += delta * entry._timeScale;
    if (!notify)
    {
        return;
    }
    const AnimationData& animation = *entry._animation;
    const float duration = animation.duration;
    const float now = entry._trackTime;
    // Events: every key whose moment in track time lies after what was fired and up to now.
    if (!animation.events.empty() && now > entry._eventTime)
    {
        const float from = entry._eventTime;
        if (!entry._isLooping || duration <= 0.0f)
        {
            for (const EventKey& key : animation.events)
            {
                if (key.time > from && key.time <= now)
                {
                    _notices.push_back({Notice::Kind::Event, Handle<TrackEntry>(&entry),
                                        &_data->Events()[static_cast<std::size_t>(key.event)]});
                }
            }
        }
        else
        {
            // In a 2 second loop going from 1.9 to 2.6, cycles 0 and 1 are searched: a key at 0.5
            // lies at 0.5, already past, and at 2.5, which fires.
            const float firstCycle = std::floor(std::max(from, 0.0f) / duration);
            const float lastCycle =
                std::min(std::floor(now / duration), firstCycle + MAX_CYCLES_PER_UPDATE);
            for (float cycle = firstCycle; cycle <= lastCycle; cycle += 1.0f)
            {
                for (const EventKey& key : animation.events)
                {
                    const float at = cycle * duration + key.time;
                    // A key at the very end of a cycle is the same moment as the next cycle's 0.
                    if (key.time < duration && at > from && at <= now)
                    {
                        _notices.push_back({Notice::Kind::Event, Handle<TrackEntry>(&entry),
                                            &_data->Events()[static_cast<std::size_t>(key.event)]});
                    }
                }
            }
        }
        // The next window starts just after this moment, so a key on the boundary fires once.
        // Events in cycles cut off by the cap are dropped for good.
        entry._eventTime = now;
    }
    // Completions: a one-shot completes once; a loop each time it passes its end.
    int reached;
    if (duration <= 0.0f)
    {
        reached = 1;
    }
    else if (entry._isLooping)
    {
        // The upper bound keeps the conversion to int in range.
        reached = static_cast<int>(std::min(std::floor(now / duration), 1.0e6f));
    }
    else
    {
        reached = now >= duration ? 1 : 0;
    }
    int fired = 0;
    while (entry._completions < reached && fired < MAX_CYCLES_PER_UPDATE)
    {
        ++entry._completions;
        ++fired;
        _notices.push_back({Notice::Kind::Complete, Handle<TrackEntry>(&entry)});
    }
    // Cycles beyond the cap count as done and are not raised later. Since max does not let the
    // count drop, a loop set back in time raises no Complete for cycles already counted.
    entry._completions = std::max(entry._completions, reached);
}

// Starts at most one queued entry per call. If that one is over at once, its overshoot stays in
// its track time and counts towards the next entry in a later update.
void AnimationState::UpdateTrack(Track& track, float delta)
{
    if (!track.current)
    {
        if (track.queue.empty())
        {
            return;
        }
        TrackEntry& next = *track.queue.front();
        next._delayLeft -= delta;
        if (next._delayLeft > 0.0f)
        {
            return;
        }
        // The rest of the step goes to the new entry: with 0.03 of the delay left and a step of
        // 0.1, it begins 0.07 seconds in, before its own time scale.
        const float leftover = -next._delayLeft;
        std::unique_ptr<TrackEntry> entry = std::move(track.queue.front());
        track.queue.pop_front();
        TrackEntry& started = *entry;
        Start(track, std::move(entry), 0.0f);
        Advance(started, leftover, true);
        return;
    }
    TrackEntry& current = *track.current;
    Advance(current, delta, true);
    if (TrackEntry* from = current._mixingFrom.get())
    {
        Advance(*from, delta, false);
        // The mix runs on the state's delta, so an entry whose own time scale is 0 still fades in.
        current._mixTime += delta;
        if (current._mixTime >= current._mixDuration)
        {
            Retire(std::move(current._mixingFrom));
        }
    }
    if (track.queue.empty())
    {
        return;
    }
    TrackEntry& next = *track.queue.front();
    float leftover = 0.0f;
    if (!next._isWaitingForDelay)
    {
        if (current._trackTime < next._startAfter)
        {
            return;
        }
        next._isWaitingForDelay = true;
        // What the current entry played past its end counts towards the delay.
        const float scale = current._timeScale > 0.0f ? current._timeScale : 1.0f;
        // Overshoot is in track time, so dividing by the scale gives seconds: at 2.3 with an end
        // of 2 and a scale of 1.5 it is 0.2 seconds, and a delay of 0.5 has 0.3 left.
        next._delayLeft -= (current._trackTime - next._startAfter) / scale;
    }
    else
    {
        next._delayLeft -= delta;
    }
    if (next._delayLeft > 0.0f)
    {
        return;
    }
    leftover = -next._delayLeft;
    // Taken off the queue before Start, which treats the front as the entry that waits on this
    // one.
    std::unique_ptr<TrackEntry> entry = std::move(track.queue.front());
    track.queue.pop_front();
    TrackEntry& started = *entry;
    Start(track, std::move(entry), _defaultMix);
    Advance(started, leftover, true);
}

// A negative, infinite or NaN step counts as 0, yet Drain still raises notices left by earlier
// calls. No listener runs inside the loop, so _tracks cannot grow while it is walked.
void AnimationState::Update(float deltaSeconds)
{
    const float delta =
        (deltaSeconds > 0.0f && std::isfinite(deltaSeconds) ? deltaSeconds : 0.0f) * _timeScale;
    for (Track& track : _tracks)
    {
        UpdateTrack(track, delta);
    }
    Drain();
}

void AnimationState::Drain()
{
    // A listener that updates the state from a callback raises notices inside this loop; those
    // are raised by the loop's next round rather than by a nested drain.
    if (_isDraining)
    {
        return;
    }
    _isDraining = true;
    while (!_notices.empty())
    {
        // The swap leaves _notices empty for what listeners add, so _draining does not change
        // while it is walked.
        _draining.clear();
        _draining.swap(_notices);
        // Entries that ended stay alive while the notices about them are raised.
        for (auto& entry : _retired)
        {
            _retiring.push_back(std::move(entry));
        }
        _retired.clear();
        for (const Notice& notice : _draining)
        {
            TrackEntry* entry = notice.entry.Get();
            if (entry == nullptr)
            {
                continue;
            }
            switch (notice.kind)
            {
            case Notice::Kind::Start:
                _started.Raise(*entry);
                break;
            case Notice::Kind::Event:
                entry->_fired.Raise(*entry, *notice.event);
                _fired.Raise(*entry, *notice.event);
                break;
            case Notice::Kind::Complete:
                entry->_completed.Raise(*entry);
                _completed.Raise(*entry);
                break;
            case Notice::Kind::End:
                entry->_ended.Raise(*entry);
                _ended.Raise(*entry);
                break;
            }
        }
    }
    // No notices are left, so the ended entries can be destroyed; until here a Handle to one still
    // resolves.
    _draining.clear();
    _retired.clear();
    _retiring.clear();
    _isDraining = false;
}

// Writes only the parts the entry keys; the others keep what lower tracks gave. Keys are relative
// to the set-up pose, not to the pose so far: set-up rotation 30 and key 15 give 45 whatever a
// lower track set. Scale keys multiply, so 1 is the set-up size.
void AnimationState::ApplyEntry(const TrackEntry& entry, std::vector<BonePose>& pose)
{
    const AnimationData& animation = *entry._animation;
    const float time = entry.AnimationTime();
    const auto bones = _data->Bones();
    for (const BoneTimeline& timeline : animation.bones)
    {
        const BoneData& setup = bones[static_cast<std::size_t>(timeline.bone)];
        BonePose& bone = pose[static_cast<std::size_t>(timeline.bone)];
        if (!timeline.rotate.empty())
        {
            bone.rotation = setup.rotation + AngleAt(timeline.rotate, time);
        }
        if (!timeline.translate.empty())
        {
            const Vec2 offset = PairAt(timeline.translate, time);
            bone.x = setup.x + offset.x;
            bone.y = setup.y + offset.y;
        }
        if (!timeline.scale.empty())
        {
            const Vec2 factor = PairAt(timeline.scale, time);
            bone.scaleX = setup.scaleX * factor.x;
            bone.scaleY = setup.scaleY * factor.y;
        }
    }
}

// Writes straight to the skeleton, with no blend between entries. Before the first key a colour
// already takes that key's value, while an attachment leaves the slot as it is.
void AnimationState::ApplySlots(const TrackEntry& entry, Skeleton& skeleton)
{
    const AnimationData& animation = *entry._animation;
    const float time = entry.AnimationTime();
    for (const SlotTimeline& timeline : animation.slots)
    {
        if (!timeline.color.empty())
        {
            skeleton.SetSlotColor(timeline.slot, ColorAt(timeline.color, time));
        }
        if (!timeline.attachment.empty() && time >= timeline.attachment.front().time)
        {
            const std::string& name = AttachmentAt(timeline.attachment, time);
            if (name.empty() || skeleton.SlotAttachment(timeline.slot) == nullptr ||
                skeleton.SlotAttachment(timeline.slot)->name != name)
            {
                skeleton.SetAttachment(timeline.slot, name);
            }
        }
    }
}

void AnimationState::Apply(Skeleton& skeleton)
{
    // Timelines refer to bones and slots by index, so the skeleton must share this very data
    // object.
    if (&skeleton.Data() != _data.get())
    {
        Log::Error("Skeleton '" + skeleton.Data().Name() +
                   "' cannot be posed by the animations of '" + _data->Name() + "'");
        return;
    }
    const auto bones = _data->Bones();
    // Starting from the set-up pose each time keeps the result from depending on the last frame's
    // bones.
    _pose.resize(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i)
    {
        _pose[i] = {bones[i].x, bones[i].y, bones[i].rotation, bones[i].scaleX, bones[i].scaleY};
    }
    for (const Track& track : _tracks)
    {
        const TrackEntry* current = track.current.get();
        if (current == nullptr)
        {
            continue;
        }
        if (const TrackEntry* from = current->_mixingFrom.get())
        {
            // Both entries are laid over the same pose from the lower tracks, so a bone only one
            // of them keys blends between its key and that pose.
            _from = _pose;
            ApplyEntry(*from, _from);
            _to = _pose;
            ApplyEntry(*current, _to);
            // At 0.1 of a 0.4 second mix alpha is 0.25, so a bone going from 0 to 40 degrees
            // stands at 10. With no mix the new entry counts in full, even before an update
            // retires the old one.
            const float alpha =
                current->_mixDuration > 0.0f
                    ? std::clamp(current->_mixTime / current->_mixDuration, 0.0f, 1.0f)
                    : 1.0f;
            for (std::size_t i = 0; i < _pose.size(); ++i)
            {
                _pose[i] = Lerp(_from[i], _to[i], alpha);
            }
            // The fading entry's slots go first, so the current entry wins where both key a slot.
            ApplySlots(*from, skeleton);
        }
        else
        {
            ApplyEntry(*current, _pose);
        }
        ApplySlots(*current, skeleton);
    }
    // Only local poses are written; Skeleton::UpdateWorldTransform has to run afterwards for the
    // world matrices to follow.
    std::copy(_pose.begin(), _pose.end(), skeleton.Bones().begin());
}

} // namespace engine
