#include "audio/BootAudio.h"

#include "audio/AudioHost.h"
#include "audio/GameBanks.h"
#include "audio/Sounds.h"
#include "effects/sound/FastAnimationsAmbienceControl.h"
#include "engine/audio/AudioSystem.h"
#include "profile/SaveData.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game
{
namespace
{

using engine::SystemLanguage;

struct BankCase
{
    const char* name;
    std::string language;
    std::optional<std::string> nextLanguage;
    bool completedTutorial;
    int vazivXp;
    SystemLanguage system;
    bool expected;
};

TEST(BootAudioTest, ChineseVoiceBankFollowsTheProfileAndAFreshDevice)
{
    const std::vector<BankCase> cases = {
        {"chinese profile", "zh-CN", std::nullopt, true, 500, SystemLanguage::English, true},
        {"switching to chinese", "en", "zh-CN", true, 500, SystemLanguage::English, true},
        {"english veteran", "en", std::nullopt, true, 500, SystemLanguage::ChineseUnspecified,
         false},
        {"fresh on plain chinese", "en", std::nullopt, false, 0, SystemLanguage::ChineseUnspecified,
         true},
        {"fresh on traditional", "en", std::nullopt, false, 0, SystemLanguage::ChineseTraditional,
         false},
        {"played but no tutorial", "en", std::nullopt, false, 10,
         SystemLanguage::ChineseUnspecified, false},
        {"fresh on english", "en", std::nullopt, false, 0, SystemLanguage::English, false},
    };
    for (const BankCase& c : cases)
    {
        SaveData save;
        save.Language = c.language;
        save.NextLanguage = c.nextLanguage;
        save.HasCompletedMainTutorial = c.completedTutorial;
        save.VazivXp = c.vazivXp;
        EXPECT_EQ(BootAudio::NeedsChineseVoiceBank(&save, c.system), c.expected) << c.name;
    }
    EXPECT_FALSE(BootAudio::NeedsChineseVoiceBank(nullptr, SystemLanguage::ChineseUnspecified));
}

TEST(BootAudioTest, LoadsTheBanksTheProfileNeeds)
{
    auto audio = std::make_unique<engine::AudioSystem>();
    AudioHost::Install(audio.get());
    InstallFastAnimationsAmbience();
    SaveData save;
    save.Language = "en";
    save.HasCompletedMainTutorial = true;
    BootAudio::LoadBanks(&save, SystemLanguage::English);
    EXPECT_TRUE(audio->IsBankLoaded(GameBanks::MASTER_BANK));
    EXPECT_FALSE(audio->IsBankLoaded(GameBanks::ZH_CN_VO_BANK));
    save.NextLanguage = "zh-CN";
    BootAudio::LoadBanks(&save, SystemLanguage::English);
    EXPECT_TRUE(audio->IsBankLoaded(GameBanks::ZH_CN_VO_BANK));
    AudioHost::Install(nullptr);
}

TEST(BootAudioTest, ChineseSwitchRewritesEveryEnglishNarratorLineOnce)
{
    std::vector<std::string> before;
    for (const Sounds::Field& field : Sounds::Velkin::Fields())
    {
        before.push_back(*field.path);
    }
    BootAudio::SwitchVoiceLinesToChinese();
    BootAudio::SwitchVoiceLinesToChinese();
    std::size_t i = 0;
    for (const Sounds::Field& field : Sounds::Velkin::Fields())
    {
        std::string expected = before[i++];
        for (std::size_t at = expected.find("/en/"); at != std::string::npos;
             at = expected.find("/en/"))
        {
            expected.replace(at, 4, "/zh_cn/");
        }
        EXPECT_EQ(*field.path, expected) << field.name;
        EXPECT_EQ(field.path->find("/en/"), std::string::npos) << field.name;
    }
    EXPECT_EQ(Sounds::Velkin::VO_PARRY, "event:/vo/zh_cn/velkin/combat/parry");
    // Put the English lines back for the tests that follow in this program.
    i = 0;
    for (const Sounds::Field& field : Sounds::Velkin::Fields())
    {
        *field.path = before[i++];
    }
}

} // namespace
} // namespace game
