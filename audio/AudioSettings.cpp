#include "audio/AudioSettings.h"

#include "audio/AudioHost.h"
#include "audio/Sounds.h"
#include "engine/audio/AudioSystem.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"

namespace game
{

AudioSettings AudioSettings::Current()
{
    AudioSettings settings;
    const SaveData* save = Storage::HasInstance() ? Storage::Instance().ActiveSave.get() : nullptr;
    if (save == nullptr)
    {
        return settings;
    }
    settings.musicVolume = save->MusicVolume;
    settings.soundVolume = save->SoundVolume;
    settings.voiceVolume = save->VoiceVolume;
    settings.animationSpeed = save->AnimationSpeed;
    settings.voTriggerRate = save->isChattyVelkin ? CHATTY_VO_TRIGGER_RATE : QUIET_VO_TRIGGER_RATE;
    return settings;
}

void AudioSettings::ApplyVolumes()
{
    const AudioSettings settings = Current();
    engine::AudioSystem& audio = AudioHost::Get();
    audio.SetVcaVolume(Sounds::MUSIC_VCA, settings.musicVolume);
    audio.SetVcaVolume(Sounds::SFX_VCA, settings.soundVolume);
    audio.SetVcaVolume(Sounds::VO_VCA, settings.voiceVolume);
}

} // namespace game
