#include "tests/audio/AudioTestSupport.h"

#include "audio/AudioHost.h"
#include "audio/GameBanks.h"
#include "audio/LoopingSoundManager.h"
#include "audio/MusicManager.h"
#include "effects/sound/FastAnimationsAmbienceControl.h"
#include "engine/Log.h"
#include "model/CurrentRun.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"

#include <algorithm>
#include <cmath>

namespace game::testing
{

AudioScope::AudioScope()
    : _audio(std::make_unique<engine::AudioSystem>(engine::AudioSystem::Options{48000, 17}))
{
    engine::Log::SetConsoleEnabled(false);
    LoopingSoundManager::Release();
    MusicManager::ClearInstance();
    AudioHost::Install(_audio.get());
    InstallFastAnimationsAmbience();
    _audio->LoadBank(GameBanks::MASTER_BANK, false);
    _audio->LoadBank(GameBanks::ZH_CN_VO_BANK, false);
}

AudioScope::~AudioScope()
{
    LoopingSoundManager::Release();
    MusicManager::ClearInstance();
    AudioHost::Install(nullptr);
    CurrentRun::SetFastAnimationsAmbienceFactory({});
    engine::Log::SetConsoleEnabled(true);
}

void AudioScope::Mix(double seconds, double frameSeconds)
{
    for (double t = 0.0; t < seconds - 1e-9; t += frameSeconds)
    {
        _audio->Update(frameSeconds);
    }
}

float AudioScope::LoudestOutput(double seconds)
{
    std::vector<float> out(static_cast<std::size_t>(seconds * _audio->SampleRate()) *
                           engine::AudioSystem::CHANNELS);
    _audio->Render(out);
    float loudest = 0.0f;
    for (float s : out)
    {
        loudest = std::max(loudest, std::fabs(s));
    }
    _audio->Update(0.0);
    return loudest;
}

ProfileScope::ProfileScope(std::shared_ptr<SaveData> save)
    : _previous(Storage::Instance().ActiveSave)
{
    Storage::Instance().ActiveSave = std::move(save);
}

ProfileScope::~ProfileScope()
{
    Storage::Instance().ActiveSave = _previous;
}

std::shared_ptr<SaveData> ProfileScope::Profile(float animationSpeed, bool isChatty)
{
    auto save = std::make_shared<SaveData>();
    save->AnimationSpeed = animationSpeed;
    save->isChattyVelkin = isChatty;
    save->MusicVolume = 0.2f;
    save->SoundVolume = 0.4f;
    save->VoiceVolume = 0.6f;
    return save;
}

} // namespace game::testing
