#include "audio/BootAudio.h"

#include "audio/AudioHost.h"
#include "audio/AudioSettings.h"
#include "audio/GameBanks.h"
#include "audio/Sounds.h"
#include "engine/Log.h"
#include "engine/audio/AudioSystem.h"
#include "profile/SaveData.h"
#include "text/Languages.h"
#include "text/Localizer.h"

#include <string>

namespace game
{

bool BootAudio::NeedsChineseVoiceBank(const SaveData* profile, engine::SystemLanguage system)
{
    if (profile == nullptr)
    {
        return false;
    }
    const std::string& chinese = Languages::SimplifiedChinese().Id;
    if (profile->Language == chinese || profile->NextLanguage == chinese)
    {
        return true;
    }
    const bool fresh = !profile->HasCompletedMainTutorial && profile->VazivXp == 0;
    return fresh && system == engine::SystemLanguage::ChineseUnspecified;
}

void BootAudio::LoadBanks(const SaveData* profile, engine::SystemLanguage system)
{
    engine::AudioSystem& audio = AudioHost::Get();
    if (!audio.LoadBank(GameBanks::MASTER_BANK, true))
    {
        engine::Log::Error(std::string("Audio bank could not be loaded: ") +
                           GameBanks::MASTER_BANK);
    }
    if (NeedsChineseVoiceBank(profile, system) && !audio.LoadBank(GameBanks::ZH_CN_VO_BANK, true))
    {
        engine::Log::Error(std::string("Audio bank could not be loaded: ") +
                           GameBanks::ZH_CN_VO_BANK);
    }
}

void BootAudio::SwitchVoiceLinesToChinese()
{
    static const std::string ENGLISH = "/en/";
    static const std::string CHINESE = "/zh_cn/";
    for (const Sounds::Field& field : Sounds::Velkin::Fields())
    {
        std::string& path = *field.path;
        for (std::size_t at = path.find(ENGLISH); at != std::string::npos;
             at = path.find(ENGLISH, at + CHINESE.size()))
        {
            path.replace(at, ENGLISH.size(), CHINESE);
        }
    }
}

void BootAudio::Install()
{
    Localizer::SetChineseVoiceLineSwitch(&BootAudio::SwitchVoiceLinesToChinese);
    AudioSettings::ApplyVolumes();
}

} // namespace game
