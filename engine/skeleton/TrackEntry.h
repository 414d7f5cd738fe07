#pragma once

#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

#include <memory>
#include <string>

namespace engine
{

class AnimationState;
struct AnimationData;
struct EventData;

// One animation played on a track of an animation state: its timing (track time, loop, its
// own time scale, the delay it waits before starting) and its callbacks. The state owns its
// entries; callers keep a Handle<TrackEntry>, which reads as none once the entry is disposed,
// some time after it ended (it was replaced, its track was cleared, or its state went away).
class TrackEntry final : public Tracked
{
public:
    class Key
    {
        friend class AnimationState;
        Key() = default;
    };

    TrackEntry(Key, const AnimationData& animation, int track, bool loop);

    const AnimationData& Animation() const { return *_animation; }
    const std::string& Name() const;
    int TrackIndex() const { return _track; }
    // The length of one play of the animation.
    float AnimationEnd() const;

    bool IsLooping() const { return _isLooping; }
    void SetLooping(bool loop) { _isLooping = loop; }
    // Multiplies the state's time scale for this entry alone.
    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale);
    // Seconds this entry has played, in its own (scaled) time; a looping entry keeps counting.
    float TrackTime() const { return _trackTime; }
    // Moves the entry to that time without firing the events in between.
    void SetTrackTime(float time);
    // Moves a one-shot entry to its end (a looping one to the end of its current cycle); the
    // pose shows the last frame and the completion follows on the next update.
    void JumpToEnd();
    // Where in the animation the pose is taken from.
    float AnimationTime() const;

    // The seconds over which this entry fades in over the one it replaced; it may be changed
    // until the next update.
    float MixDuration() const { return _mixDuration; }
    void SetMixDuration(float seconds) { _mixDuration = seconds > 0.0f ? seconds : 0.0f; }
    float Delay() const { return _delay; }

    // Whether it has reached its end at least once.
    bool IsComplete() const { return _completions > 0; }
    // Whether it was replaced, cleared or removed; it plays no more.
    bool HasEnded() const { return _hasEnded; }
    // Whether it has begun playing (a queued entry waits for the one before it).
    bool HasStarted() const { return _hasStarted; }

    // Raised each time the animation reaches its end (every cycle for a looping entry).
    Event<TrackEntry&>& Completed() { return _completed; }
    // Raised for each animation event key the entry passes, once per pass.
    Event<TrackEntry&, const EventData&>& Fired() { return _fired; }
    // Raised once when the entry plays no more.
    Event<TrackEntry&>& Ended() { return _ended; }

private:
    friend class AnimationState;

    const AnimationData* _animation;
    int _track;
    bool _isLooping;
    bool _hasStarted = false;
    bool _hasEnded = false;
    bool _isWaitingForDelay = false;
    float _timeScale = 1.0f;
    float _trackTime = 0.0f;
    // Events up to this track time have been fired; below zero so that keys at 0 fire.
    float _eventTime = -1.0f;
    float _delay = 0.0f;
    float _delayLeft = 0.0f;
    // The track time of the entry before it at which this one's delay starts to count.
    float _startAfter = 0.0f;
    float _mixDuration = 0.0f;
    float _mixTime = 0.0f;
    int _completions = 0;
    // The entry this one fades in over, kept playing until the mix is done.
    std::unique_ptr<TrackEntry> _mixingFrom;
    Event<TrackEntry&> _completed;
    Event<TrackEntry&, const EventData&> _fired;
    Event<TrackEntry&> _ended;
};

// The wait condition of a routine that awaits a track entry.
struct TrackEntryIsDone
{
    Handle<TrackEntry> entry;
    bool operator()() const
    {
        const TrackEntry* live = entry.Get();
        return live == nullptr || live->IsComplete() || live->HasEnded();
    }
};

// Resumes the awaiting routine once the entry has completed. An entry that ends before it
// completes (it was replaced or cleared), or none at all, does not keep the routine waiting
// for ever: the routine goes on then too.
//
//     co_await WaitForTrackEntry(figure.SetAnimation(0, "attack", false));
inline WaitUntil<TrackEntryIsDone> WaitForTrackEntry(Handle<TrackEntry> entry)
{
    return WaitUntil<TrackEntryIsDone>(TrackEntryIsDone{entry});
}

} // namespace engine
