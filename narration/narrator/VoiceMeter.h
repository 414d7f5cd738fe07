#pragma once

#include "engine/audio/AudioTypes.h"
#include "presenters/PresenterSlot.h"

#include <optional>

namespace game
{

// What the narrator's face reads from the sound while he speaks: a kept line's output level and
// playback state, and whether the voice bus sounds at all. This base reads the game's audio
// system; tests install a scripted one.
class VoiceMeter
{
public:
    using Slot = PresenterSlot<VoiceMeter>;
    static VoiceMeter& Get() { return Slot::Get(); }

    virtual ~VoiceMeter() = default;

    // The loudest sample of the line in the last mixed block; 0 while it is silent.
    virtual float OutputPeak(engine::EventInstance line) const;
    virtual engine::PlaybackState State(engine::EventInstance line) const;
    // None when the bus cannot be asked, which counts as silence.
    virtual std::optional<bool> IsVoiceBusPlaying() const;
};

template <> VoiceMeter& PresenterSlot<VoiceMeter>::Headless();

} // namespace game
