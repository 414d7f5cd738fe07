#include "narration/narrator/VoiceMeter.h"

#include "audio/AudioHost.h"
#include "audio/Sounds.h"
#include "engine/audio/AudioSystem.h"

namespace game
{

float VoiceMeter::OutputPeak(engine::EventInstance line) const
{
    return AudioHost::Get().GetOutputPeak(line);
}

engine::PlaybackState VoiceMeter::State(engine::EventInstance line) const
{
    return AudioHost::Get().GetPlaybackState(line);
}

std::optional<bool> VoiceMeter::IsVoiceBusPlaying() const
{
    return AudioHost::Get().IsBusPlaying(Sounds::VO_BUS);
}

// Until a test installs a scripted meter, the game's own audio answers.
template <> VoiceMeter& PresenterSlot<VoiceMeter>::Headless()
{
    static VoiceMeter base;
    return base;
}

} // namespace game
