#include "audio/SoundSingleton.h"

#include "audio/AudioHost.h"
#include "audio/Sounds.h"
#include "engine/audio/AudioSystem.h"

namespace game::detail
{

void RestartSingletonSound(engine::EventInstance& sound, const std::string& path)
{
    engine::AudioSystem& audio = AudioHost::Get();
    audio.Stop(sound, engine::StopMode::Immediate);
    audio.Release(sound);
    // Registered under its path too, so the looping-sound manager stops it with the rest.
    sound = Sounds::LoopSound(path);
    audio.Start(sound);
}

void StopSingletonSound(engine::EventInstance sound)
{
    AudioHost::Get().Stop(sound, engine::StopMode::AllowFadeOut);
}

} // namespace game::detail
