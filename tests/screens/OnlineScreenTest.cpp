#include "core/UiStackManager.h"
#include "engine/DateTime.h"
#include "engine/SceneObject.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "presenters/OnlineDialogs.h"
#include "profile/CloudManager.h"
#include "profile/DailyChallengeApiClient.h"
#include "profile/DailyScore.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "tests/support/WindowFixture.h"
#include "text/strings/Errors.h"
#include "ui/frontend/MainMenuButtons.h"
#include "ui/online/CloudConflictDialog.h"
#include "ui/online/DailyChallengeDialog.h"
#include "ui/online/ProfileTransferDialogs.h"
#include "ui/online/WebView.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

StackableUi* Top()
{
    return UiStackManager::Peek(UiStackManager::MAIN_UI_CHANNEL);
}

class OnlineScreenTest : public WindowFixture
{
protected:
    // Interface objects are clicked in the middle of their rectangle.
    void ClickBox(const engine::SceneObject& object)
    {
        const WindowBox box = BoxOf(object);
        Click(WindowPoint{(box.left + box.right) / 2, (box.top + box.bottom) / 2});
    }
};

DailyChallengeDialog* OpenDialog()
{
    return dynamic_cast<DailyChallengeDialog*>(
        UiStackManager::Peek(UiStackManager::MAIN_UI_CHANNEL));
}

// The daily challenge from the menu by the pointer: the dialog reads over the menu, an earlier
// day takes the play button away, and Escape brings the menu back. Nobody serves the
// leaderboard here, so its place says the request failed.
TEST_F(OnlineScreenTest, TheDailyChallengeOpensFromTheMenuBrowsesBackAndClosesOnEscape)
{
    MainMenuButtons* column = MainMenuButtons::Instance();
    ASSERT_NE(column, nullptr);
    engine::Button* daily = column->ButtonOf(MainMenuButtons::Entry::DailyChallenge);
    ASSERT_NE(daily, nullptr);
    ASSERT_TRUE(PumpUntil([daily] { return daily->Object().IsActiveInHierarchy(); }));
    Frames(30);
    const auto menu = Shot("1-menu");
    ASSERT_NE(menu, nullptr);

    ClickBox(daily->Object());
    ASSERT_TRUE(PumpUntil([] { return OpenDialog() != nullptr; }));
    DailyChallengeDialog* dialog = OpenDialog();
    Frames(30);
    const auto open = Shot("2-daily");
    ASSERT_NE(open, nullptr);
    const WindowBox panel = BoxOf(dialog->Object());
    EXPECT_GT(Difference(*menu, *open, panel), 20) << "the dialog is drawn over the menu";
    EXPECT_EQ(dialog->Message->Text(), StringResource::Errors::CHALLENGE_API_ERROR);
    ASSERT_NE(dialog->Bar(), nullptr);
    EXPECT_TRUE(dialog->Bar()->OkButton()->Object().IsActiveInHierarchy());
    // Every label of the dialog sits inside its panel.
    for (const engine::SceneObject* part :
         {&dialog->Title->Object(), &dialog->CurrentDate->Object(), &dialog->Message->Object(),
          &dialog->TimeRemaining->Object(), &dialog->UpdateFrequencyText->Object()})
    {
        const WindowBox box = BoxOf(*part);
        EXPECT_GE(box.left, panel.left) << part->Name();
        EXPECT_LE(box.right, panel.right) << part->Name();
        EXPECT_GE(box.top, panel.top) << part->Name();
        EXPECT_LE(box.bottom, panel.bottom) << part->Name();
    }

    // Yesterday's list is at hand: thirty rows, the player's own among them.
    const engine::DateTime yesterday = engine::DateTime::UtcNow().AddDays(-1);
    std::vector<DailyScore> rows;
    for (int i = 0; i < 30; ++i)
    {
        rows.push_back({i, i == 2 ? "Me" : "Player " + std::to_string(i + 1), 900 - i * 10,
                        "00:41:07", "True", i == 2});
    }
    DailyChallengeApiClient::Instance().DailyScoresForDate[std::to_string(
        yesterday.Year() * 10000 + yesterday.Month() * 100 + yesterday.Day())] = rows;
    const std::string today = dialog->CurrentDate->Text();
    ClickBox(dialog->PreviousDateButton->Object());
    ASSERT_TRUE(PumpUntil([&] { return dialog->CurrentDate->Text() != today; }));
    Frames(10);
    EXPECT_FALSE(dialog->Bar()->OkButton()->Object().IsActiveInHierarchy());
    EXPECT_TRUE(dialog->NextDateButton->Object().IsActiveInHierarchy());
    const auto listed = Shot("3-yesterday");
    ASSERT_NE(listed, nullptr);
    ASSERT_EQ(dialog->Rows().size(), 30u);
    const WindowBox first = BoxOf(dialog->Rows().front()->Object());
    EXPECT_GE(first.top, panel.top);
    // The own row reads in yellow, and the list stays inside its well, the rest scrolled away.
    const WindowBox own = BoxOf(dialog->Rows()[2]->Object());
    EXPECT_GT(listed->Count([](int r, int g, int b) { return r > 200 && g > 190 && b < 80; },
                            own.left, listed->Height() - own.bottom, own.right - own.left,
                            own.bottom - own.top),
              20);
    const WindowBox below{panel.left, BoxOf(dialog->UpdateFrequencyText->Object()).bottom,
                          panel.right, panel.bottom};
    EXPECT_LT(Difference(*open, *listed, below), 12) << "no row spills under the well";

    Key("Escape");
    ASSERT_TRUE(PumpUntil([] { return OpenDialog() == nullptr; }));
    Frames(40);
    EXPECT_FALSE(dialog->Object().IsActiveInHierarchy());
    const auto closed = Shot("4-closed");
    ASSERT_NE(closed, nullptr);
    EXPECT_LT(Difference(*menu, *closed, panel), 12) << "the menu is back as it was";
}

// The cloud's copy against this device's at the menu: both columns read inside the panel over
// the dimmed menu, and a click on keep-local closes it and lets the game run again.
TEST_F(OnlineScreenTest, TheCloudConflictShowsBothSidesAndClosesOnAChoice)
{
    MainMenuButtons* column = MainMenuButtons::Instance();
    ASSERT_NE(column, nullptr);
    ASSERT_TRUE(PumpUntil([column] { return column->Object().IsActiveInHierarchy(); }));
    Frames(30);
    const auto menu = Shot("1-menu");
    ASSERT_NE(menu, nullptr);

    CloudDecision decision;
    decision.kind = CloudDecision::Kind::Conflict;
    decision.cloudProfile = SaveData::CreateNewSave();
    decision.cloudProfile->LastUpdated = "2026-03-01T09:00:00";
    decision.cloudDeviceId = "tablet, Android";
    CloudDecisions::Handle(decision);
    CloudConflictDialog* dialog = CloudConflictDialog::OnScreen();
    ASSERT_NE(dialog, nullptr);
    Frames(30);
    const auto open = Shot("2-conflict");
    ASSERT_NE(open, nullptr);
    const WindowBox panel = BoxOf(dialog->Object());
    EXPECT_GT(Difference(*menu, *open, panel), 20) << "the dialog is drawn over the menu";
    for (const engine::SceneObject* part :
         {&dialog->title->Object(), &dialog->description->Object(), &dialog->localDevice->Object(),
          &dialog->cloudCurrentRun->Object(), &dialog->keepLocalButton->Object(),
          &dialog->keepCloudButton->Object()})
    {
        const WindowBox box = BoxOf(*part);
        EXPECT_GE(box.left, panel.left) << part->Name();
        EXPECT_LE(box.right, panel.right) << part->Name();
        EXPECT_GE(box.top, panel.top) << part->Name();
        EXPECT_LE(box.bottom, panel.bottom) << part->Name();
    }

    ClickBox(dialog->keepLocalButton->Object());
    ASSERT_TRUE(PumpUntil([] { return CloudConflictDialog::OnScreen() == nullptr; }));
    Frames(40);
    EXPECT_FALSE(dialog->Object().IsActiveInHierarchy());
    Shot("3-kept");
}

// The import dialog typed into on the real window: the code reaches its field, and with no
// service to ask, OK says the download failed and the profile stays. Then the patch notes'
// panel, offline, shows the request-failed text inside it and closes on Escape.
TEST_F(OnlineScreenTest, TheImportFieldTakesTypingAndThePatchNotesPanelSaysWhenOffline)
{
    const std::string name = Storage::Instance().ActiveSave->PlayerName;
    OnlineDialogs::Get().OpenImportData();
    ASSERT_TRUE(PumpUntil([] { return dynamic_cast<ImportDataDialog*>(Top()) != nullptr; }));
    auto* import = dynamic_cast<ImportDataDialog*>(Top());
    Frames(20);
    ClickBox(import->CodeInput->Object());
    Frames(5);
    Key("a b 1 2 z");
    ASSERT_TRUE(PumpUntil([import] { return import->CodeInput->Text() == "ab12z"; }))
        << "typed: " << import->CodeInput->Text();
    const auto typed = Shot("5-import-typed");
    ASSERT_NE(typed, nullptr);
    const WindowBox field = BoxOf(import->CodeInput->Object());
    EXPECT_GT(typed->Count([](int r, int g, int b) { return r > 200 && g > 150 && b < 100; },
                           field.left, typed->Height() - field.bottom, field.right - field.left,
                           field.bottom - field.top),
              20)
        << "the code shows in its field";
    ClickBox(import->Bar()->OkButton()->Object());
    Frames(20);
    const auto failed = Shot("6-import-failed");
    ASSERT_NE(failed, nullptr);
    EXPECT_GT(failed->Count([](int r, int g, int b) { return r > 200 && g < 120 && b < 120; }), 200)
        << "the failure's toast is up, in red";
    EXPECT_EQ(Storage::Instance().ActiveSave->PlayerName, name);
    EXPECT_TRUE(import->IsOpen()) << "the dialog stays for another try";
    Key("Escape");
    ASSERT_TRUE(PumpUntil([] { return Top() == nullptr; }));
    EXPECT_FALSE(import->IsOpen());

    WebView* panel = WebView::ShowDownloaded("Patch Notes", "https://notes.invalid/notes.txt");
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(PumpUntil(
        [panel]
        {
            return panel->Content->Text().rfind(StringResource::Errors::CHALLENGE_API_ERROR, 0) ==
                       0 &&
                   panel->Content->Object().IsActiveInHierarchy();
        }));
    Frames(20);
    ASSERT_NE(Shot("7-patch-notes"), nullptr);
    const WindowBox box = BoxOf(panel->Object());
    const WindowBox title = BoxOf(panel->Title->Object());
    EXPECT_GE(title.top, box.top);
    EXPECT_LE(title.bottom, box.bottom);
    Key("Escape");
    ASSERT_TRUE(PumpUntil([] { return Top() == nullptr; }));
    EXPECT_FALSE(panel->IsOpen());
}

} // namespace
} // namespace game::testing
