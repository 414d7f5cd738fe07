#include "content/Campaigns.h"
#include "content/Dungeons.h"
#include "core/DebounceHelper.h"
#include "core/Task.h"
#include "core/Timeline.h"
#include "core/UiStackManager.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/Button.h"
#include "model/Campaign.h"
#include "model/CurrentRun.h"
#include "model/DailyChallenge.h"
#include "model/GameMode.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Journey.h"
#include "model/SubDungeon.h"
#include "presenters/ToastPresenter.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "rules/Prestige.h"
#include "tasks/BeginDungeonRunTask.h"
#include "tasks/CreateNewRunTask.h"
#include "tests/support/AnalyticsRecorder.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/Installed.h"
#include "tests/support/TempDataFolder.h"
#include "text/strings/Errors.h"
#include "ui/heroes/ConfirmHeroScreen.h"
#include "ui/heroes/SelectHeroScene.h"
#include "ui/hud/SmallWidgets.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

using game::ConfirmHeroScreen;
using game::HeroClass;
using game::SelectHeroScene;
using Mode = ConfirmHeroScreen::Mode;

struct RecordingToasts final : game::ToastPresenter
{
    void ShowError(const std::string& message, double seconds) override
    {
        shown.push_back(message);
        EXPECT_EQ(seconds, 2.0);
    }
    void ShowNotice(const std::string& /*message*/, const std::string& /*sound*/,
                    double /*seconds*/) override
    {
    }
    std::vector<std::string> shown;
};

game::DailyChallenge OnlyFor(std::vector<HeroClass> classes)
{
    game::DailyChallenge mods;
    mods.Name = "Twins";
    mods.AvailableClasses = std::move(classes);
    return mods;
}

TEST(HeroRefusalTest, TheModifierComesBeforeTheTutorial)
{
    const game::DailyChallenge onlyWarrior = OnlyFor({HeroClass::warrior});
    const std::string& mutation = game::StringResource::Errors::HeroNotAvailableForMutation;
    const std::string& tutorial =
        game::StringResource::Errors::CompleteTheTutorialToPlayAsRevaderiv;
    struct Case
    {
        HeroClass hero;
        const game::DailyChallenge* mods;
        bool tutorialDone;
        const std::string* refusal;
    };
    const std::vector<Case> cases = {
        {HeroClass::warrior, nullptr, false, nullptr},
        {HeroClass::hunter, nullptr, false, nullptr},
        {HeroClass::mage, nullptr, false, &tutorial},
        {HeroClass::mage, nullptr, true, nullptr},
        {HeroClass::rogue, &onlyWarrior, true, &mutation},
        {HeroClass::mage, &onlyWarrior, false, &mutation},
        {HeroClass::warrior, &onlyWarrior, false, nullptr},
    };
    for (const Case& c : cases)
    {
        const std::string* refusal = SelectHeroScene::RefusalFor(c.hero, c.mods, c.tutorialDone);
        EXPECT_EQ(refusal == nullptr ? std::string("-") : *refusal,
                  c.refusal == nullptr ? std::string("-") : *c.refusal)
            << static_cast<int>(c.hero) << " " << c.tutorialDone;
    }
}

// The confirmation screen built from its template over a run just created, with a card that
// carries only its click handler. The timeline's main channel is held by a task that never
// ends once the screen is up, so what a start queues stays to be seen.
class HeroChoiceTest : public game::testing::EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        game::DebounceHelper::Instance().Forget();
        _save = game::SaveData::CreateNewSave();
        _save->HasCompletedMainTutorial = true;
        game::Storage::Instance().ReplaceActiveSave(_save);
        game::CreateNewRunTask::Execute();
        engine::SceneManager& scenes = GetEngine().Scenes();
        engine::SceneObject& root = ConfirmHeroScreen::BuildTemplate(scenes);
        _screen = root.GetComponent<ConfirmHeroScreen>();
        _card = &scenes.CreateObject("Card");
        _card->AddComponent<game::SelectHeroBehavior>();
    }

    void TearDown() override
    {
        game::UiStackManager::DismissAll(game::UiStackManager::MAIN_UI_CHANNEL);
        EngineFixture::TearDown();
        game::Storage::Instance().ReplaceActiveSave(game::SaveData::CreateNewSave());
    }

    void Open(HeroClass hero)
    {
        _screen->WithCard(*_card, hero);
        ASSERT_EQ(_screen->SelectedMode(), Mode::Journey);
        auto blocker = std::make_shared<game::Task>();
        blocker->SetAction([](game::Task&) {});
        game::Timeline::Instance().QueueAction(blocker);
    }

    void Press(engine::KeyCode key) { _screen->OnKeyPress(key); }
    static game::GameState& Meta() { return *game::CurrentRun::Meta(); }
    static int QueuedStarts()
    {
        return game::Timeline::Instance().QueuedEventCount<game::BeginDungeonRunTask>();
    }

    game::testing::TempDataFolder _folder;
    std::shared_ptr<game::SaveData> _save;
    ConfirmHeroScreen* _screen = nullptr;
    engine::SceneObject* _card = nullptr;
    game::testing::Installed<game::ToastPresenter, RecordingToasts> _toasts;
    game::testing::AnalyticsRecorder _analytics;
};

TEST_F(HeroChoiceTest, TheJourneyStartsOnceAtThePickedPrestigeLevel)
{
    _save->HeroToCurrentPrestigeMap[HeroClass::priest] = 2;
    _save->HeroToLastPrestigeLevelMap[HeroClass::priest] = 1;
    Open(HeroClass::priest);
    ASSERT_TRUE(_screen->PrestigePicker()->IsActiveSelf());
    EXPECT_TRUE(_screen->Badge()->IsActiveSelf());
    EXPECT_EQ(_screen->SelectedPrestigeLevel(), 1);
    _screen->StepPrestigeLevel(+1);
    _screen->StepPrestigeLevel(+1);
    EXPECT_EQ(_screen->SelectedPrestigeLevel(), 2)
        << "the picker stops at the hero's highest level";

    // Every confirm key, and OK, within the same moment: one run.
    Press(engine::KeyCode::Return);
    Press(engine::KeyCode::Space);
    Press(engine::KeyCode::KeypadEnter);
    _screen->FinishModeSelection();
    Run(1.5, 0.05);
    EXPECT_EQ(QueuedStarts(), 1);
    EXPECT_EQ(Meta().Hero->HeroClass, HeroClass::priest);
    EXPECT_NE(dynamic_cast<game::GameModeZozedirudu*>(Meta().GameMode.get()), nullptr);
    ASSERT_NE(Meta().CurrentJourney, nullptr);
    EXPECT_GT(Meta().CurrentJourney->Dungeons.size(), 1u);
    EXPECT_EQ(Meta().PrestigeLevel, 2);
    EXPECT_EQ(_save->HeroToLastPrestigeLevelMap[HeroClass::priest], 2);
    EXPECT_EQ(std::count_if(_analytics.lines.begin(), _analytics.lines.end(),
                            [](const std::string& line)
                            { return line.find("priest") != std::string::npos; }),
              1);
    EXPECT_TRUE(_toasts->shown.empty());
}

TEST_F(HeroChoiceTest, ArrowsStopAtTheEndsAndEachModeDoesItsOwnThing)
{
    Open(HeroClass::warrior);
    EXPECT_FALSE(_screen->PrestigePicker()->IsActiveSelf()) << "no prestige yet";
    EXPECT_FALSE(_screen->Badge()->IsActiveSelf());
    Press(engine::KeyCode::UpArrow);
    EXPECT_EQ(_screen->SelectedMode(), Mode::Journey);
    for (int i = 0; i < 4; ++i)
    {
        Press(engine::KeyCode::DownArrow);
    }
    EXPECT_EQ(_screen->SelectedMode(), Mode::DailyChallenge);
    // Only the chosen mode's button breathes.
    for (Mode mode : {Mode::Journey, Mode::Campaign, Mode::DailyChallenge})
    {
        const auto pulses =
            _screen->ModeButton(mode)->Object().GetComponents<game::SelectedItemPulse>();
        ASSERT_EQ(pulses.size(), mode == Mode::DailyChallenge ? 1u : 0u);
        if (!pulses.empty())
        {
            EXPECT_FLOAT_EQ(pulses.front()->PulseIntensity, 1.1f);
        }
    }

    // The daily challenge only answers with its toast; the screen stays.
    Press(engine::KeyCode::Return);
    Run(1.5, 0.05);
    EXPECT_EQ(_toasts->shown,
              std::vector<std::string>{game::StringResource::Errors::DAILY_CHALLENGE_NOT_UNLOCKED});
    EXPECT_FALSE(_screen->IsStarting());
    EXPECT_EQ(QueuedStarts(), 0);

    Press(engine::KeyCode::UpArrow);
    EXPECT_EQ(_screen->SelectedMode(), Mode::Campaign);
    Press(engine::KeyCode::Return);
    Run(1.5, 0.05);
    EXPECT_NE(dynamic_cast<game::GameModeCampaign*>(Meta().GameMode.get()), nullptr);
    EXPECT_NE(Meta().CurrentCampaign, nullptr);
    EXPECT_EQ(Meta().Hero->HeroClass, HeroClass::warrior);
    // The warrior's campaign has no locations of its own: it sets out from its start.
    EXPECT_EQ(QueuedStarts(), 1);
    ASSERT_NE(Meta().CurrentJourney, nullptr);
    EXPECT_EQ(Meta().CampaignLocation, 0);
}

TEST_F(HeroChoiceTest, ACampaignWhollyReachedSetsOutOnceOnItsLastLocation)
{
    const auto campaign = game::Campaigns::CampaignForHero(HeroClass::mage);
    ASSERT_FALSE(campaign->Dungeons.empty());
    const int last = static_cast<int>(campaign->Dungeons.size());
    _save->CampaignLevelLookUp[HeroClass::mage] = last + 3;
    Open(HeroClass::mage);
    Press(engine::KeyCode::DownArrow);
    ASSERT_EQ(_screen->SelectedMode(), Mode::Campaign);
    Press(engine::KeyCode::Return);
    Press(engine::KeyCode::Return);
    Run(1.5, 0.05);
    // The headless map sets out on the newest open location, which is past the campaign's end.
    EXPECT_EQ(Meta().CampaignLocation, last);
    EXPECT_NE(dynamic_cast<game::GameModeCampaign*>(Meta().GameMode.get()), nullptr);
    ASSERT_NE(Meta().CurrentJourney, nullptr);
    EXPECT_EQ(QueuedStarts(), 1);
}

TEST_F(HeroChoiceTest, BeforeTheTutorialTheJourneyIsTheTutorialWithTheWarrior)
{
    _save->HasCompletedMainTutorial = false;
    Open(HeroClass::hunter);
    _screen->FinishModeSelection();
    Run(1.5, 0.05);
    EXPECT_EQ(QueuedStarts(), 1);
    ASSERT_NE(Meta().CurrentJourney, nullptr);
    ASSERT_EQ(Meta().CurrentJourney->Dungeons.size(), 1u);
    EXPECT_EQ(Meta().CurrentJourney->Dungeons[0]->Name, game::Dungeons::VazivTutorial()->Name);
    EXPECT_EQ(Meta().PrestigeLevel, 0);
}

TEST_F(HeroChoiceTest, AModifierHidesThePickerAndKeepsTheProfilesLevel)
{
    _save->HeroToCurrentPrestigeMap[HeroClass::warrior] = 3;
    _save->HeroToLastPrestigeLevelMap[HeroClass::warrior] = 2;
    const game::DailyChallenge mods = OnlyFor({HeroClass::warrior});
    _screen->CustomMods = &mods;
    Open(HeroClass::warrior);
    EXPECT_FALSE(_screen->PrestigePicker()->IsActiveSelf());
    EXPECT_TRUE(_screen->Badge()->IsActiveSelf());
    _screen->FinishModeSelection();
    Run(1.5, 0.05);
    EXPECT_TRUE(_screen->IsStarting());
    EXPECT_EQ(Meta().PrestigeLevel, 0);
    EXPECT_EQ(_save->HeroToLastPrestigeLevelMap[HeroClass::warrior], 2);
}

} // namespace
