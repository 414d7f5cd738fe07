#include "ui/online/DailyChallengeDialog.h"

#include "core/DebounceHelper.h"
#include "core/KeyboardManager.h"
#include "core/UiStackManager.h"
#include "core/ViewLocator.h"
#include "core/assets/Assets.h"
#include "engine/Engine.h"
#include "engine/Keyboard.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/text/RichTextLabel.h"
#include "engine/ui/Button.h"
#include "profile/DailyBoard.h"
#include "profile/DailyChallengeApiClient.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "rules/RunModifiers.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/HeadlessPresenters.h"
#include "tests/support/RunFixture.h"
#include "tests/support/SourcePacks.h"
#include "text/TextCase.h"
#include "text/strings/Errors.h"
#include "text/strings/Misc.h"
#include "ui/chrome/GameScene.h"
#include "ui/chrome/OkCancelBottomBar.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

engine::DateTime At(int year, int month, int day, int hour = 12)
{
    return *engine::DateTime::FromParts(year, month, day, hour);
}

std::string SeedOf(engine::DateTime date)
{
    return std::to_string(date.Year() * 10000 + date.Month() * 100 + date.Day());
}

DailyScore Row(int rank, std::string name, int score, bool isPlayer = false)
{
    DailyScore row;
    row.rank = rank;
    row.name = std::move(name);
    row.score = score;
    row.duration = "00:41:07";
    row.isPlayer = isPlayer;
    return row;
}

bool Shown(const engine::Component* part)
{
    return part != nullptr && part->Object().IsActiveInHierarchy();
}

// The dialog on a headless engine with the game scene, the real packs it is made from, a fresh
// profile and a clock fixed at noon on the test's day.
class DailyChallengeDialogTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        ResetProcessState();
        InstallHeadlessPresenters();
        LoadSourcePacks(GetEngine(), {Assets::ASSET_BUNDLE_CORE_UI,
                                      std::string(Assets::PreDungeonAssetsLoader.BUNDLE_KEY())});
        GameScene::Build(GetEngine().Scenes());
        Storage::Instance().ReplaceActiveSave(SaveData::CreateNewSave());
        SetToday(At(2026, 12, 28));
        DailyChallengeDialog::StartTodaysChallenge = [this] { ++_starts; };
        KeyboardManager::Instance().AttachKeyboard(&GetEngine().GetKeyboard());
        KeyboardManager::Instance().IsCancelEnabled = true;
    }

    void TearDown() override
    {
        KeyboardManager::Instance().AttachKeyboard(nullptr);
        KeyboardManager::Instance().IsCancelEnabled = false;
        DailyChallengeDialog::StartTodaysChallenge = nullptr;
        DailyChallengeDialog::Clock = nullptr;
        DailyChallengeApiClient::Instance().Clock = [] { return engine::DateTime::UtcNow(); };
        DailyChallengeApiClient::Instance().DailyScoresForDate.clear();
        ResetProcessState();
        EngineFixture::TearDown();
    }

    void SetToday(engine::DateTime now)
    {
        DailyChallengeDialog::Clock = [now] { return now; };
        DailyChallengeApiClient::Instance().Clock = [now] { return now; };
    }

    DailyChallengeDialog& Open()
    {
        DailyChallengeDialog* dialog = DailyChallengeDialog::Create();
        EXPECT_NE(dialog, nullptr);
        dialog->Show();
        Step();
        return *dialog;
    }

    static std::string Text(const engine::Handle<engine::TextGraphic>& text)
    {
        return text.Get() != nullptr ? text->Text() : std::string("<none>");
    }

    int _starts = 0;
};

TEST_F(DailyChallengeDialogTest, TodayOffersPlayAndTimeLeftAndEarlierDaysOfferNeither)
{
    DailyChallengeDialog& dialog = Open();
    EXPECT_EQ(UiStackManager::Peek(UiStackManager::MAIN_UI_CHANNEL), &dialog);
    EXPECT_EQ(Text(dialog.CurrentDate), "December 28");
    EXPECT_TRUE(Shown(dialog.TimeRemaining.Get()));
    EXPECT_EQ(Text(dialog.TimeRemaining), "12:00 remaining");
    ASSERT_NE(dialog.Bar(), nullptr);
    EXPECT_TRUE(Shown(dialog.Bar()->OkButton()));
    EXPECT_FALSE(Shown(dialog.NextDateButton.Get()));
    // Nobody serves today's list on this machine: the failure's text stands in the list.
    EXPECT_TRUE(Shown(dialog.Message.Get()));
    EXPECT_EQ(Text(dialog.Message), StringResource::Errors::CHALLENGE_API_ERROR);

    int presses = 0;
    while (Shown(dialog.PreviousDateButton.Get()) && presses < 10)
    {
        dialog.PreviousDateButton->Invoke();
        ++presses;
        EXPECT_FALSE(Shown(dialog.TimeRemaining.Get()));
        EXPECT_FALSE(Shown(dialog.Bar()->OkButton()));
        EXPECT_TRUE(Shown(dialog.NextDateButton.Get()));
    }
    EXPECT_EQ(presses, 4);
    EXPECT_EQ(Text(dialog.CurrentDate), "December 24");
    for (int i = 0; i < 4; ++i)
    {
        dialog.NextDateButton->Invoke();
    }
    EXPECT_EQ(Text(dialog.CurrentDate), "December 28");
    EXPECT_TRUE(Shown(dialog.Bar()->OkButton()));
    EXPECT_FALSE(Shown(dialog.NextDateButton.Get()));
}

TEST_F(DailyChallengeDialogTest, AnEarlierDaysRowsShowTheirRanksAndTheOwnRowInYellow)
{
    const engine::DateTime yesterday = At(2026, 12, 27);
    DailyChallengeApiClient::Instance().DailyScoresForDate[SeedOf(yesterday)] = {
        Row(0, "Ada", 310), Row(1, "", 250), Row(0, "Late", 200), Row(3, "Me", 120, true),
        Row(DailyScore::UnknownRank, "Me too", 90, true)};
    DailyChallengeDialog& dialog = Open();
    dialog.PreviousDateButton->Invoke();

    std::vector<std::string> shown;
    for (DailyScoreRow* row : dialog.Rows())
    {
        shown.push_back(Text(row->Rank) + " " + Text(row->Name) + " " + Text(row->Score) + " " +
                        Text(row->Duration));
    }
    // The nameless row and the row ranked above its place are left out.
    EXPECT_EQ(shown, (std::vector<std::string>{"1 Ada 310 00:41:07", "4 Me 120 00:41:07",
                                               "? Me too 90 00:41:07"}));
    const std::vector<DailyScoreRow*> rows = dialog.Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_NE(rows[0]->Name->GetColor(), rows[1]->Name->GetColor());
    EXPECT_EQ(rows[1]->Name->GetColor(), rows[2]->Name->GetColor());
    EXPECT_FALSE(Shown(dialog.Message.Get()));

    // Back to today: yesterday's rows go and the list waits on today's answer.
    dialog.NextDateButton->Invoke();
    EXPECT_TRUE(dialog.Rows().empty());
    EXPECT_TRUE(Shown(dialog.Message.Get()));
}

TEST_F(DailyChallengeDialogTest, AnEmptyListSaysNobodyHasPlayed)
{
    DailyChallengeApiClient::Instance().DailyScoresForDate[SeedOf(At(2026, 12, 27))] = {};
    DailyChallengeDialog& dialog = Open();
    dialog.PreviousDateButton->Invoke();
    EXPECT_TRUE(dialog.Rows().empty());
    EXPECT_EQ(Text(dialog.Message), StringResource::Misc::DailyChallengeNoScores);
}

TEST_F(DailyChallengeDialogTest, TheLastDayOfOctoberIsTheReapersCurse)
{
    SetToday(At(2027, 10, 31));
    DailyChallengeDialog& dialog = Open();
    EXPECT_EQ(Text(dialog.Title), TextCase::ToUpper(ReapersCurse().Name));
    EXPECT_FALSE(dialog.Modifiers->Text().empty());
}

TEST_F(DailyChallengeDialogTest, PlayStartsTodaysRunOnceAndCancelOrEscapeOnlyClose)
{
    DailyChallengeDialog& first = Open();
    first.PreviousDateButton->Invoke();
    // The play button belongs to today: back on today, it starts today's challenge.
    first.NextDateButton->Invoke();
    OkCancelBottomBar* bar = first.Bar();
    ASSERT_NE(bar, nullptr);
    bar->OkButton()->Invoke();
    bar->OkButton()->Invoke();
    EXPECT_EQ(_starts, 1);
    EXPECT_FALSE(first.IsOpen());
    EXPECT_EQ(UiStackManager::Peek(UiStackManager::MAIN_UI_CHANNEL), nullptr);
    Run(0.5);
    EXPECT_FALSE(first.Object().IsActiveInHierarchy());

    // The bar is handed out again; a click on it counts once its debounce has passed.
    DebounceHelper::Instance().Forget();
    DailyChallengeDialog& second = Open();
    ASSERT_NE(second.Bar(), nullptr);
    second.Bar()->CancelButton()->Invoke();
    EXPECT_FALSE(second.IsOpen());
    EXPECT_EQ(UiStackManager::Peek(UiStackManager::MAIN_UI_CHANNEL), nullptr);

    DailyChallengeDialog& third = Open();
    engine::Keyboard& keyboard = GetEngine().GetKeyboard();
    keyboard.BeginFrame();
    keyboard.Press(engine::KeyCode::Escape);
    keyboard.Release(engine::KeyCode::Escape);
    Step();
    EXPECT_FALSE(third.IsOpen());
    EXPECT_EQ(_starts, 1);
}

} // namespace
} // namespace game::testing
