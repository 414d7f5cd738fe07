#include "rules/Victory.h"

#include "audio/AudioHost.h"
#include "audio/MusicManager.h"
#include "audio/Sounds.h"
#include "core/DelayedAction.h"
#include "core/UiStackManager.h"
#include "engine/audio/AudioSystem.h"
#include "model/AutosaveManager.h"
#include "model/CurrentRun.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "presenters/DungeonHud.h"
#include "presenters/RunEndScreens.h"
#include "profile/CurrentPlatform.h"
#include "rules/AchievementUtil.h"
#include "rules/LocationUtil.h"
#include "rules/Prestige.h"
#include "text/strings/Victory.h"

#include <memory>
#include <string>
#include <vector>

namespace game
{
namespace
{

// The final boss's defeat plays only while the player is still on its page after this long.
constexpr float FINAL_BOSS_DELAY_SECONDS = 7.4f;

std::string Formatted(const std::string& format, const std::string& argument)
{
    std::string text = format;
    const auto at = text.find("{0}");
    if (at != std::string::npos)
    {
        text.replace(at, 3, argument);
    }
    return text;
}

engine::EventInstance StartLoop(const std::string& path)
{
    const engine::EventInstance loop = Sounds::LoopSound(path);
    if (loop)
    {
        AudioHost::Get().Start(loop);
    }
    return loop;
}

void StopLoop(engine::EventInstance loop)
{
    engine::AudioSystem& audio = AudioHost::Get();
    if (audio.IsValid(loop))
    {
        audio.Stop(loop, engine::StopMode::AllowFadeOut);
        audio.Release(loop);
    }
}

} // namespace

engine::Routine Victory::Start()
{
    GameState* meta = CurrentRun::Meta();
    if (meta == nullptr)
    {
        co_return;
    }
    DungeonHud::Get().DismissTopBar();
    AutosaveManager::Stop();
    MusicManager::Instance().SetStateDungeonVictory();
    meta->IsVictory = true;
    LocationUtil::RecordCampaignVictory(*meta);
    const HeroClass heroClass = meta->Hero != nullptr ? meta->Hero->HeroClass : HeroClass::unknown;
    const bool prestigeUnlocked =
        Prestige::NotifyAscensionCompletion(heroClass, meta->PrestigeLevel);
    if (const auto heroAchievement = AchievementUtil::GetAchivementIdForHero(heroClass))
    {
        CurrentPlatform::ReportAchievement(*heroAchievement, false);
    }
    if (meta->PrestigeLevel > 0)
    {
        CurrentPlatform::ReportAchievement(AchievementUtil::Ids()->AscensionVictory(), false);
    }
    meta->HasEnded = true;
    CurrentRun::DeleteSave();
    Sounds::PlaySound(Sounds::VELKIN_LOWERS_BOARD);
    DelayedAction([] { MusicManager::Instance().StartWinMusic(); }, 0.1f).Start(true);

    RunEndScreens& screens = RunEndScreens::Get();
    using Texts = std::vector<std::string>;
    // Each dialog's pages and voices are built before the wait: the compiler mishandles
    // braced lists inside a co_await expression.
    const std::string heroName = meta->Hero != nullptr ? meta->Hero->Name : std::string();
    const Texts opening = {Formatted(StringResource::Victory::VICTORY0, heroName)};
    const Texts openingVoices = {Sounds::Velkin::VO_GAME_ENDING_01};
    const Texts story = {StringResource::Victory::VICTORY1,
                         StringResource::Victory::VODUVAVO_UTTERED};
    const Texts storyVoices = {Sounds::Velkin::VO_GAME_ENDING_02,
                               Sounds::Velkin::VO_GAME_ENDING_03};
    const Texts finalBoss = {StringResource::Victory::VICTORY2};
    const Texts finalBossVoices = {Sounds::Velkin::VO_GAME_ENDING_04_VODUVAVO};
    const Texts ending = {StringResource::Victory::VICTORY3, StringResource::Victory::VICTORY4};
    const Texts endingVoices = {Sounds::Velkin::VO_GAME_ENDING_05,
                                Sounds::Velkin::VO_GAME_ENDING_06};
    const Texts tea = {StringResource::Victory::DRINK_TEA};
    const Texts teaVoices = {Sounds::Velkin::VO_GAME_ENDING_07};

    co_await screens.HideBox(true);
    co_await screens.Dialog(opening, openingVoices);
    const engine::EventInstance televisionLoop = StartLoop(Sounds::GAME_ENDING_VELKIN_RAISES_TV);
    co_await screens.ShowTelevision();
    co_await screens.Dialog(story, storyVoices);
    auto armed = std::make_shared<bool>(true);
    DelayedAction(
        [armed]
        {
            if (*armed)
            {
                Sounds::PlaySound(Sounds::VODUVAVO_VO_ENDINGSEQUENCE);
                RunEndScreens::Get().ShowTelevisionDefeat();
            }
        },
        FINAL_BOSS_DELAY_SECONDS)
        .Start(true);
    co_await screens.Dialog(finalBoss, finalBossVoices);
    *armed = false;
    StopLoop(televisionLoop);
    Sounds::PlaySound(Sounds::GAME_ENDING_VELKIN_LOWERS_TV);
    co_await screens.HideTelevision();
    co_await screens.Dialog(ending, endingVoices);
    screens.ShowTea();
    Sounds::PlaySound(Sounds::GAME_ENDING_NUKA_TEA);
    const engine::EventInstance bannerLoop = StartLoop(Sounds::ITEM_LOOK_BANNER);
    co_await screens.Dialog(tea, teaVoices);
    screens.DismissTea();
    StopLoop(bannerLoop);
    Sounds::PlaySound(Sounds::Velkin::VO_GAME_ENDING_NUKA_TEA);
    UiStackManager::DismissAll(UiStackManager::MAIN_UI_CHANNEL);
    screens.ShowEndOfRun(*meta, prestigeUnlocked);
}

} // namespace game
