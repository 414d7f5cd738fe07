#include "audio/AmbienceLoop.h"

#include "audio/AudioHost.h"
#include "audio/Sounds.h"
#include "engine/audio/AudioSystem.h"

namespace game
{

bool AmbienceLoop::IsPlaying(engine::EventInstance instance)
{
    const engine::PlaybackState state = AudioHost::Get().GetPlaybackState(instance);
    return state == engine::PlaybackState::Playing || state == engine::PlaybackState::Starting ||
           state == engine::PlaybackState::Sustaining;
}

void AmbienceLoop::Start(engine::EventInstance& instance, const std::string& path)
{
    if (IsPlaying(instance))
    {
        return;
    }
    instance = Sounds::LoopSound(path);
    AudioHost::Get().Start(instance);
}

void AmbienceLoop::Stop(engine::EventInstance instance)
{
    engine::AudioSystem& audio = AudioHost::Get();
    audio.Stop(instance, engine::StopMode::Immediate);
    audio.Release(instance);
}

} // namespace game
