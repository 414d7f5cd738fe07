#include "core/UiStackManager.h"
#include "engine/Random.h"
#include "engine/render/RectTransform.h"
#include "engine/text/TextLabel.h"
#include "engine/text/TextLayout.h"
#include "model/Catalogue.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/GameMode.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Journey.h"
#include "model/RunSave.h"
#include "profile/CurrentPlatform.h"
#include "profile/DefaultPlatformClient.h"
#include "profile/SaveData.h"
#include "rules/Zozedirudu.h"
#include "tests/frontend/FrontendFixture.h"
#include "text/Languages.h"
#include "text/StringResource.h"
#include "text/strings/Errors.h"
#include "ui/chrome/AreYouSureDialog.h"
#include "ui/chrome/OkCancelBottomBar.h"
#include "ui/frontend/FrontendLook.h"
#include "ui/frontend/FrontendRoutes.h"
#include "ui/frontend/MainMenuButtons.h"
#include "ui/frontend/MainMenuScene.h"
#include "ui/frontend/SettingsDialog.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace game::testing
{
namespace
{

using Entry = MainMenuButtons::Entry;
const std::string MAIN = UiStackManager::MAIN_UI_CHANNEL;

class RecordingRoutes final : public FrontendRoutes
{
public:
    explicit RecordingRoutes(int& starts) : _starts(starts) {}
    void BeginStandardRun() override { ++_starts; }

private:
    int& _starts;
};

class MainMenuTest : public FrontendFixture
{
protected:
    void SetUp() override
    {
        FrontendFixture::SetUp();
        FrontendRoutes::Slot::Install(std::make_unique<RecordingRoutes>(standardRuns));
    }
    void TearDown() override
    {
        FrontendRoutes::Slot::Install(nullptr);
        FrontendFixture::TearDown();
    }

    MainMenuButtons& Menu()
    {
        MainMenuScene::Show();
        Step();
        MainMenuButtons* column = MainMenuButtons::Instance();
        EXPECT_NE(column, nullptr);
        return *column;
    }

    // A run between dungeons, written to the run save.
    void SaveARun()
    {
        MakeARun();
        std::ofstream(RunSave::GetPersistentFilePath()) << RunSave::AsJson(CurrentRun::Instance());
        ASSERT_TRUE(CurrentPlatform::FileExists(CurrentRun::SAVE_FILE_NAME));
    }

    static void MakeARun()
    {
        CurrentRun::Init(std::make_unique<DungeonState>(), std::make_unique<GameState>());
        CurrentRun::Dungeon()->Hero = Catalogue::Get().CreateHero(HeroClass::warrior);
        GameState& meta = *CurrentRun::Meta();
        meta.Hero = Catalogue::Get().CreateHero(HeroClass::warrior);
        engine::Random generator(5);
        meta.CurrentJourney = Zozedirudu::GenerateZozedirudu(generator);
        meta.GameMode = std::make_unique<GameModeZozedirudu>();
    }

    static AreYouSureDialog* Question()
    {
        return dynamic_cast<AreYouSureDialog*>(UiStackManager::Peek(MAIN));
    }

    int standardRuns = 0;
};

TEST_F(MainMenuTest, TheStartLabelSaysResumeOnlyWithARunAndIsUpperCaseOnlyInRussian)
{
    struct Case
    {
        bool runExists;
        bool isRussian;
        const char* label;
    };
    const Case cases[] = {
        {false, false, "begin quest"},
        {true, false, "resume quest"},
        {false, true, "BEGIN QUEST"},
        {true, true, "RESUME QUEST"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(MainMenuButtons::StartLabel(c.runExists, c.isRussian), c.label);
    }
}

TEST(FrontendLookTest, OneLineJoinsLinesWithABlankExceptBetweenIdeographsAndKana)
{
    const std::pair<const char*, const char*> cases[] = {
        {"begin\nquest", "begin quest"},
        {"ПРОДОЛЖИТЬ\nПОХОД", "ПРОДОЛЖИТЬ ПОХОД"},
        {"冒険を\n始める", "冒険を始める"},
        {"开始\n冒险", "开始冒险"},
        {"퀘스트\n시작", "퀘스트 시작"},
        {"one line", "one line"},
        // A blank already there is not doubled, and an edge break leaves nothing behind.
        {"a \nb", "a b"},
        {"\nquest\n", "quest"},
    };
    for (const auto& [text, line] : cases)
    {
        EXPECT_EQ(FrontendLook::OneLine(text), line) << text;
    }
}

TEST_F(MainMenuTest, TheStartButtonReadsOnOneLineInEveryLanguage)
{
    for (const Languages::Language* language : Languages::AllLanguages())
    {
        UseLanguage(language->Id);
        Profile().Language = language->Id;
        for (const bool withRun : {false, true})
        {
            SCOPED_TRACE(language->Id + (withRun ? " resume" : " begin"));
            if (withRun)
            {
                SaveARun();
            }
            MainMenuButtons& menu = Menu();
            menu.SyncResumeButton();
            engine::TextLabel* label = FrontendLook::LabelOf(*menu.ButtonOf(Entry::Start));
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->Layout().Lines().size(), 1u) << label->Text();
            EXPECT_TRUE(FrontendLook::Fits(*label));
            // Still a heading's size, not shrunk to a footnote to fit.
            EXPECT_GE(label->FontSize(), 30.0f) << label->Text();
            RunSave::DeleteSave();
        }
    }
}

TEST_F(MainMenuTest, AFreshProfilesStartBeginsTheTutorialEvenOverARunSave)
{
    SaveARun();
    MainMenuButtons& menu = Menu();
    menu.Press(Entry::Start);
    Step();
    EXPECT_EQ(standardRuns, 0);
    EXPECT_EQ(UiStackManager::GetDepth(MAIN), 0) << "no resume question";
    ASSERT_NE(CurrentRun::Meta(), nullptr);
    ASSERT_NE(CurrentRun::Meta()->CurrentJourney, nullptr);
    EXPECT_EQ(CurrentRun::Meta()->CurrentJourney->Dungeons.size(), 1u);
    Run(1.0);
    EXPECT_FALSE(menu.Object().IsActiveSelf());
}

TEST_F(MainMenuTest, ArrowsMoveTheSelectionStoppingAtTheEndsAndConfirmPressesIt)
{
    Profile().HasCompletedMainTutorial = true;
    MainMenuButtons& menu = Menu();
    EXPECT_EQ(menu.Selected(), Entry::Start);
    Tap(engine::KeyCode::UpArrow);
    EXPECT_EQ(menu.Selected(), Entry::Start);
    // The entries without a screen are hidden, and the selection skips them.
    std::vector<Entry> shown;
    for (std::size_t i = 0; i < MainMenuButtons::ENTRY_COUNT; ++i)
    {
        const engine::Button* button = menu.ButtonOf(static_cast<Entry>(i));
        if (button != nullptr && button->Object().IsActiveSelf())
        {
            shown.push_back(static_cast<Entry>(i));
        }
    }
    ASSERT_GE(shown.size(), 2u);
    for (std::size_t i = 1; i < shown.size(); ++i)
    {
        Tap(engine::KeyCode::DownArrow);
        EXPECT_EQ(menu.Selected(), shown[i]);
    }
    Tap(engine::KeyCode::DownArrow);
    EXPECT_EQ(menu.Selected(), shown.back());
    for (std::size_t i = 1; i < shown.size(); ++i)
    {
        Tap(engine::KeyCode::UpArrow);
    }
    EXPECT_EQ(menu.Selected(), Entry::Start);
    Tap(engine::KeyCode::Return);
    EXPECT_EQ(standardRuns, 1);
    Run(1.0);
    EXPECT_FALSE(menu.Object().IsActiveSelf());
}

// Where each shown button sits, and how large it is drawn.
std::vector<std::pair<engine::Vec2, float>> Places(const MainMenuButtons& menu)
{
    std::vector<std::pair<engine::Vec2, float>> places;
    for (std::size_t i = 0; i < MainMenuButtons::ENTRY_COUNT; ++i)
    {
        const engine::Button* button = menu.ButtonOf(static_cast<Entry>(i));
        if (button != nullptr && button->Object().IsActiveSelf())
        {
            places.emplace_back(FrontendLook::RectOf(button->Object()).AnchoredPosition(),
                                button->Object().GetTransform().LocalScale().x);
        }
    }
    return places;
}

TEST_F(MainMenuTest, TheColumnSlidesInToRestAndFallsAwayBeforeTurningOff)
{
    Profile().HasCompletedMainTutorial = true;
    MainMenuButtons& menu = Menu();
    const engine::Button* start = menu.ButtonOf(Entry::Start);
    ASSERT_NE(start, nullptr);
    EXPECT_FALSE(menu.IsSettled());
    EXPECT_GT(FrontendLook::RectOf(start->Object()).AnchoredPosition().x, 100.0f)
        << "the start button comes in from the side";
    Run(1.0);
    ASSERT_TRUE(menu.IsSettled());
    const auto rest = Places(menu);
    for (const auto& [at, scale] : rest)
    {
        EXPECT_FLOAT_EQ(at.x, 0.0f);
        EXPECT_FLOAT_EQ(scale, 1.0f);
    }

    // The fall: a press on the way out does nothing, a second Dismiss changes nothing, and the
    // column turns off once, when the start button (the last to fall) is gone.
    menu.Dismiss();
    EXPECT_TRUE(menu.IsLeaving());
    menu.Press(Entry::Start);
    Tap(engine::KeyCode::Return);
    EXPECT_EQ(standardRuns, 0);
    Run(0.5);
    menu.Dismiss();
    EXPECT_TRUE(menu.Object().IsActiveSelf()) << "the start button has yet to fall";
    Run(1.0);
    EXPECT_FALSE(menu.Object().IsActiveSelf());
    EXPECT_FALSE(menu.IsLeaving());

    // Back again: the buttons rest where they rested before, and take presses.
    ASSERT_EQ(MainMenuButtons::Create(), &menu);
    menu.Show();
    Run(1.0);
    EXPECT_TRUE(menu.IsSettled());
    EXPECT_EQ(Places(menu), rest);
    menu.Press(Entry::Start);
    EXPECT_EQ(standardRuns, 1);
}

TEST_F(MainMenuTest, PressesAndShowsInTheMiddleOfASlideLeaveTheColumnWhole)
{
    Profile().HasCompletedMainTutorial = true;
    MainMenuButtons& menu = Menu();
    Run(1.0);
    const auto rest = Places(menu);

    // Shown twice while coming in, then shown again while falling: the fall's end never turns
    // the column off, and every button comes to rest in its place.
    menu.Show();
    Step();
    menu.Show();
    Step();
    menu.Dismiss();
    Run(0.6);
    ASSERT_EQ(MainMenuButtons::Create(), &menu);
    menu.Show();
    Run(1.5);
    EXPECT_TRUE(menu.Object().IsActiveSelf());
    EXPECT_TRUE(menu.IsSettled());
    EXPECT_EQ(Places(menu), rest);

    // A press while the buttons still slide in is answered, once, and the column leaves.
    MainMenuScene::Show();
    Step();
    menu.Press(Entry::Start);
    EXPECT_EQ(standardRuns, 1);
    EXPECT_TRUE(menu.IsLeaving());
    Run(1.5);
    EXPECT_FALSE(menu.Object().IsActiveSelf());
    EXPECT_EQ(standardRuns, 1);
}

// A platform client that cannot start, so that the standard one stands in.
class BrokenClient final : public DefaultPlatformClient
{
public:
    using DefaultPlatformClient::DefaultPlatformClient;
    void Init() override { throw std::runtime_error("the store is closed"); }
    std::string FallbackErrorMessage() override { return "Playing offline"; }
};

TEST_F(MainMenuTest, AStandInPlatformClientIsToldASecondAfterTheMenuEvenWhilePaused)
{
    for (const bool isBroken : {false, true})
    {
        SCOPED_TRACE(isBroken ? "the standard client stands in" : "the client started");
        PlatformSettings settings;
        settings.dataPath = data.Path().string();
        settings.preferredClient =
            [isBroken](const std::string& path) -> std::unique_ptr<PlatformClient>
        {
            if (isBroken)
            {
                return std::make_unique<BrokenClient>(path);
            }
            return std::make_unique<DefaultPlatformClient>(path);
        };
        CurrentPlatform::Install(std::move(settings));
        CurrentPlatform::Init();
        ASSERT_EQ(CurrentPlatform::IsUsingFallbackClient(), isBroken);
        const std::size_t before = Toasts().size();
        MainMenuScene::Show();
        SetTimeScale(0.0);
        Run(0.8);
        EXPECT_EQ(Toasts().size(), before) << "told before the menu has stood a second";
        Run(0.4);
        SetTimeScale(1.0);
        if (isBroken)
        {
            ASSERT_EQ(Toasts().size(), before + 1);
            EXPECT_EQ(Toasts().back(), "Playing offline");
        }
        else
        {
            EXPECT_EQ(Toasts().size(), before);
        }
    }
}

TEST_F(MainMenuTest, TwoPressesOfStartWithinASecondStartOneRun)
{
    Profile().HasCompletedMainTutorial = true;
    MainMenuButtons& menu = Menu();
    menu.Press(Entry::Start);
    MainMenuScene::Show();
    menu.Press(Entry::Start);
    EXPECT_EQ(standardRuns, 1);
}

TEST_F(MainMenuTest, EscapeOnTheResumeQuestionKeepsTheSaveAndTheMenu)
{
    Profile().HasCompletedMainTutorial = true;
    SaveARun();
    MainMenuButtons& menu = Menu();
    EXPECT_NE(menu.ButtonOf(Entry::Start), nullptr);
    menu.Press(Entry::Start);
    Step();
    ASSERT_NE(Question(), nullptr);
    Tap(engine::KeyCode::Escape);
    EXPECT_EQ(UiStackManager::GetDepth(MAIN), 0);
    EXPECT_EQ(standardRuns, 0);
    EXPECT_TRUE(CurrentPlatform::FileExists(CurrentRun::SAVE_FILE_NAME));
    EXPECT_TRUE(menu.Object().IsActiveSelf());
    // Escape with nothing open then opens the settings, and closes them again.
    Tap(engine::KeyCode::Escape);
    EXPECT_NE(SettingsDialog::Open(), nullptr);
    Tap(engine::KeyCode::Escape);
    EXPECT_EQ(SettingsDialog::Open(), nullptr);
    EXPECT_EQ(standardRuns, 0);
}

TEST_F(MainMenuTest, OnlyTheCancelButtonOfTheResumeQuestionStartsANewRun)
{
    Profile().HasCompletedMainTutorial = true;
    SaveARun();
    Menu().Press(Entry::Start);
    Step();
    AreYouSureDialog* question = Question();
    ASSERT_NE(question, nullptr);
    ASSERT_NE(question->BottomBar(), nullptr);
    question->BottomBar()->LeftAction();
    Step();
    EXPECT_EQ(standardRuns, 1);
    EXPECT_EQ(UiStackManager::GetDepth(MAIN), 0);
}

// The game modes each begin a new run over the saved one: they ask first, like the start button.
TEST_F(MainMenuTest, TheGameModesAskBeforeANewRunReplacesTheSavedOne)
{
    class ModeRoutes final : public FrontendRoutes
    {
    public:
        explicit ModeRoutes(int& opened) : _opened(opened) {}
        bool HasGameModes() const override { return true; }
        void ShowGameModes(std::function<void()>) override { ++_opened; }

    private:
        int& _opened;
    };
    int opened = 0;
    FrontendRoutes::Slot::Install(std::make_unique<ModeRoutes>(opened));
    Profile().HasCompletedMainTutorial = true;

    // Without a run the modes open at once.
    Menu().Press(Entry::GameMode);
    Step();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(Question(), nullptr);

    SaveARun();
    Pause();
    Menu().Press(Entry::GameMode);
    Step();
    ASSERT_NE(Question(), nullptr) << "a run in progress is never replaced unasked";
    EXPECT_EQ(opened, 1);
    Tap(engine::KeyCode::Escape);
    EXPECT_EQ(UiStackManager::GetDepth(MAIN), 0);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(CurrentPlatform::FileExists(CurrentRun::SAVE_FILE_NAME));

    Pause();
    Menu().Press(Entry::GameMode);
    Step();
    AreYouSureDialog* question = Question();
    ASSERT_NE(question, nullptr);
    ASSERT_NE(question->BottomBar(), nullptr);
    question->BottomBar()->LeftAction();
    Step();
    EXPECT_EQ(opened, 2) << "the cancel button goes on to the modes";
    EXPECT_EQ(UiStackManager::GetDepth(MAIN), 0);
}

TEST_F(MainMenuTest, QuittingToTheMenuWhenTheRunCannotBeWrittenShowsWhyAndStaysInTheRun)
{
    MakeARun();
    // A folder where the run's file goes: no write can replace it.
    std::filesystem::create_directories(RunSave::GetPersistentFilePath());
    bool menuShown = false;
    const engine::EventToken token = MainMenuScene::Shown().Subscribe([&] { menuShown = true; });
    SettingsDialog* settings = SettingsDialog::Create();
    ASSERT_NE(settings, nullptr);
    settings->Show();
    Step();
    ASSERT_TRUE(settings->QuitButton()->Object().IsActiveSelf());
    settings->QuitButton()->Invoke();
    Step();
    AreYouSureDialog* sure = Question();
    ASSERT_NE(sure, nullptr);
    sure->OnOk();
    // The write runs on the platform's writer; its end comes back on a later frame.
    for (int round = 0; round < 20 && Toasts().empty(); ++round)
    {
        Run(0.5);
        CurrentPlatform::Flush();
    }
    Run(0.5);
    MainMenuScene::Shown().Unsubscribe(token);
    EXPECT_FALSE(menuShown);
    EXPECT_EQ(Toasts(), std::vector<std::string>{StringResource::Errors::RUN_NOT_SAVED});
    ASSERT_NE(CurrentRun::Meta(), nullptr);
    EXPECT_TRUE(CurrentRun::Meta()->IsRunActive());
}

// A saved run that cannot be read is neither offered nor dropped without a word: the file is
// kept aside, the menu tells the player once, and a new run starts without a resume question.
TEST_F(MainMenuTest, AnUnreadableRunSaveIsKeptAsideTheMenuSaysSoAndANewRunStarts)
{
    Profile().HasCompletedMainTutorial = true;
    std::ofstream(RunSave::GetPersistentFilePath()) << R"({"_metaState": {"Hero": )";
    std::filesystem::remove(CurrentPlatform::BackupPathOf(CurrentRun::SAVE_FILE_NAME));

    MainMenuButtons& menu = Menu();
    EXPECT_EQ(Toasts(), std::vector<std::string>{StringResource::Errors::RUN_SAVE_UNREADABLE});
    EXPECT_FALSE(CurrentPlatform::FileExists(CurrentRun::SAVE_FILE_NAME));
    bool isKeptAside = false;
    for (const auto& entry : std::filesystem::directory_iterator(CurrentPlatform::DataPath()))
    {
        isKeptAside |= entry.path().filename().string().starts_with("current_run.json.unreadable");
    }
    EXPECT_TRUE(isKeptAside);

    MainMenuScene::Show();
    Step();
    EXPECT_EQ(Toasts().size(), 1u) << "told once";
    menu.Press(Entry::Start);
    Step();
    EXPECT_EQ(Question(), nullptr) << "no run to resume";
    EXPECT_EQ(standardRuns, 1);
}

} // namespace
} // namespace game::testing
