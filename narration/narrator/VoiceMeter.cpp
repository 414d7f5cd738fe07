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

} // namespace game
