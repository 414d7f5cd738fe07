#pragma once

#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/TrackEntry.h"

#include <deque>
#include <memory>
#include <string_view>
#include <vector>

namespace engine
{

class SkeletonData;
struct AnimationData;
struct EventData;

// Plays a skeleton's animations on numbered tracks. Each track plays one entry at a time and
// may have more queued behind it; higher tracks are applied over lower ones (a face over a
// body). A new entry fades in over the one it replaces during its mix duration (the state's
// default mix unless changed).
//
// Timing: Update advances every track by the frame's seconds times the state's time scale and
// the entry's own. A queued entry starts when the entry before it has played to its end (for a
// looping one, the end of the cycle it is in when the wait begins) and then its delay has
// passed; on an empty track it starts once its delay has passed.
//
// Callbacks run from Update, after every track has been advanced, so a listener may set or
// queue animations freely. An unknown animation name is logged as an error naming it and the
// skeleton, the track is left as it was and the call returns a none handle, so a figure asked
// for a clip it lacks keeps its current pose.
class AnimationState
{
public:
    static constexpr int MAX_TRACKS = 8;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data);
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    const SkeletonData& Data() const { return *_data; }

    // Replaces what plays on the track and drops what was queued there.
    Handle<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
    // Queues the animation behind the last entry of the track (see the timing above).
    Handle<TrackEntry> AddAnimation(int track, std::string_view name, bool loop, float delay);
    // Fades what plays on the track out to nothing over mixDuration seconds.
    Handle<TrackEntry> SetEmptyAnimation(int track, float mixDuration);
    // Stops the track at once: its entries end and the track poses nothing.
    void ClearTrack(int track);
    void ClearTracks();
    // None when the track plays nothing.
    Handle<TrackEntry> GetCurrent(int track) const;

    float TimeScale() const { return _timeScale; }
    // 0 freezes every track; negative values count as 0.
    void SetTimeScale(float scale) { _timeScale = scale > 0.0f ? scale : 0.0f; }
    float DefaultMix() const { return _defaultMix; }
    void SetDefaultMix(float seconds) { _defaultMix = seconds > 0.0f ? seconds : 0.0f; }

    void Update(float deltaSeconds);
    // Poses the skeleton's bones and slots from what the tracks play now. Bones no track keys
    // rest in their set-up pose; slots no track keys keep what they show.
    void Apply(Skeleton& skeleton);

    // Every entry's callbacks, raised after the entry's own.
    Event<TrackEntry&>& Started() { return _started; }
    Event<TrackEntry&>& Completed() { return _completed; }
    Event<TrackEntry&, const EventData&>& Fired() { return _fired; }
    Event<TrackEntry&>& Ended() { return _ended; }

private:
    struct Track
    {
        std::unique_ptr<TrackEntry> current;
        std::deque<std::unique_ptr<TrackEntry>> queue;
    };
    struct Notice
    {
        enum class Kind : std::uint8_t
        {
            Start,
            Event,
            Complete,
            End,
        };
        Kind kind;
        Handle<TrackEntry> entry;
        const EventData* event = nullptr;
    };

    Track* TrackAt(int index, std::string_view caller);
    std::unique_ptr<TrackEntry> NewEntry(int track, std::string_view name, bool loop);
    void Retire(std::unique_ptr<TrackEntry> entry);
    void BeginWait(TrackEntry& previous, TrackEntry& next);
    void Start(Track& track, std::unique_ptr<TrackEntry> entry, float mixDuration);
    void UpdateTrack(Track& track, float delta);
    void Advance(TrackEntry& entry, float delta, bool notify);
    void Drain();
    void ApplyEntry(const TrackEntry& entry, std::vector<BonePose>& pose);
    void ApplySlots(const TrackEntry& entry, Skeleton& skeleton);

    std::shared_ptr<const SkeletonData> _data;
    std::vector<Track> _tracks;
    std::vector<Notice> _notices;
    std::vector<Notice> _draining;
    // Ended entries stay alive until the notices about them have been raised.
    std::vector<std::unique_ptr<TrackEntry>> _retired;
    std::vector<std::unique_ptr<TrackEntry>> _retiring;
    std::vector<BonePose> _pose;
    std::vector<BonePose> _from;
    std::vector<BonePose> _to;
    float _timeScale = 1.0f;
    float _defaultMix = 0.0f;
    bool _isDraining = false;
    Event<TrackEntry&> _started;
    Event<TrackEntry&> _completed;
    Event<TrackEntry&, const EventData&> _fired;
    Event<TrackEntry&> _ended;
};

} // namespace engine
