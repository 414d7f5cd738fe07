#include "audio/Sounds.h"

#include "audio/AudioHost.h"
#include "audio/AudioSettings.h"
#include "audio/GameBanks.h"
#include "audio/LoopingSoundManager.h"
#include "engine/Event.h"
#include "engine/audio/AudioSystem.h"

namespace game
{

void Sounds::PlaySound(const std::string& path)
{
    if (path.empty())
    {
        return;
    }
    AudioHost::Get().PlayOneShot(path);
}

engine::EventInstance Sounds::LoopSound(const std::string& path)
{
    if (path.empty())
    {
        return {};
    }
    const engine::EventInstance instance = AudioHost::Get().CreateInstance(path);
    LoopingSoundManager::AddSound(path, instance);
    return instance;
}

engine::EventInstance Sounds::PlayVelkinVo(const std::string& path)
{
    engine::AudioSystem& audio = AudioHost::Get();
    const engine::EventInstance instance = audio.CreateInstance(path);
    audio.SetParameter(instance, GameBanks::VO_TRIGGER_PARAMETER,
                       AudioSettings::Current().voTriggerRate);
    audio.Start(instance);
    audio.Release(instance);
    VelkinVoStarted().Raise(instance);
    return instance;
}

engine::Event<engine::EventInstance>& Sounds::VelkinVoStarted()
{
    static engine::Event<engine::EventInstance> started;
    return started;
}

} // namespace game
