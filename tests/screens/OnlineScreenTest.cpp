#include "core/UiStackManager.h"
#include "engine/DateTime.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/net/HttpClient.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "presenters/OnlineDialogs.h"
#include "profile/CloudManager.h"
#include "profile/DailyChallengeApiClient.h"
#include "profile/DailyScore.h"
#include "profile/OnlineServices.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "profile/WebLinks.h"
#include "tests/support/LocalServer.h"
#include "tests/support/WindowFixture.h"
#include "text/strings/Errors.h"
#include "text/strings/Misc.h"
#include "ui/frontend/MainMenuButtons.h"
#include "ui/frontend/SettingsDialog.h"
#include "ui/online/BuildInfoView.h"
#include "ui/online/CloudConflictDialog.h"
#include "ui/online/DailyChallengeDialog.h"
#include "ui/online/ProfileTransferDialogs.h"
#include "ui/online/SocialOverlay.h"
#include "ui/online/WebView.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace game::testing
{
namespace
{

StackableUi* Top()
{
    return UiStackManager::Peek(UiStackManager::MAIN_UI_CHANNEL);
}

// A day's leaderboard as the service sends it: a JSON array of row objects.
std::string RowsJson(const std::vector<DailyScore>& rows)
{
    nlohmann::json array = nlohmann::json::array();
    for (const DailyScore& row : rows)
    {
        array.push_back({{"rank", row.rank},
                         {"name", row.name},
                         {"score", row.score},
                         {"duration", row.duration},
                         {"victory", row.victory},
                         {"isPlayer", row.isPlayer}});
    }
    return array.dump();
}

std::string SeedOf(const engine::DateTime& date)
{
    return std::to_string(date.Year() * 10000 + date.Month() * 100 + date.Day());
}

// The game on its window, its web requests going through a client that reaches the loopback
// only: a test's own server answers, and nothing waits on the outside network.
class OnlineScreenTest : public WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        if (IsSkipped())
        {
            return;
        }
        engine::HttpClientSettings settings;
        settings.loopbackOnly = true;
        _gameHttp = OnlineServices::Http();
        _http = std::make_unique<engine::HttpClient>(TheEngine().GetMainThreadQueue(), settings);
        OnlineServices::Install(_http.get());
    }
    void TearDown() override
    {
        if (_http != nullptr)
        {
            OnlineServices::Install(_gameHttp);
            _http.reset();
        }
        DailyChallengeDialog::Clock = nullptr;
        DailyChallengeApiClient::SetInstance(nullptr);
        WindowFixture::TearDown();
    }

    // Interface objects are clicked in the middle of their rectangle.
    void ClickBox(const engine::SceneObject& object)
    {
        const WindowBox box = BoxOf(object);
        Click(WindowPoint{(box.left + box.right) / 2, (box.top + box.bottom) / 2});
    }

    // Fixed days, whatever the wall clock says: the leaderboard client and the dialog read the
    // same noon of one date.
    void UseToday(engine::DateTime today)
    {
        DailyChallengeApiClient::SetInstance(nullptr);
        DailyChallengeDialog::Clock = [today] { return today; };
        DailyChallengeApiClient::Instance().Clock = [today] { return today; };
    }

private:
    engine::HttpClient* _gameHttp = nullptr;
    std::unique_ptr<engine::HttpClient> _http;
};

DailyChallengeDialog* OpenDialog()
{
    return dynamic_cast<DailyChallengeDialog*>(
        UiStackManager::Peek(UiStackManager::MAIN_UI_CHANNEL));
}

// The pixels of an interface object's box in a picture that read yellow.
int YellowIn(const Screenshot& shot, const WindowBox& box)
{
    return shot.Count([](int r, int g, int b) { return r > 200 && g > 190 && b < 80; }, box.left,
                      shot.Height() - box.bottom, box.right - box.left, box.bottom - box.top);
}

// The daily challenge from the menu by the pointer, its leaderboard from a local service: today
// the service fails and says so in the list's place; yesterday's thirty rows read inside their
// well with the player's own in yellow; two days back the player's stored score joins the list
// unranked, "?"; the earliest day reachable is four back, whose empty list says so. Escape brings
// the menu back.
TEST_F(OnlineScreenTest, TheDailyChallengeShowsTheServicesDaysFromTheMenuAndClosesOnEscape)
{
    const engine::DateTime today = *engine::DateTime::FromParts(2026, 3, 14, 12, 0);
    UseToday(today);
    std::map<std::string, std::pair<int, std::string>> replies;
    replies[SeedOf(today)] = {500, "{}"};
    std::vector<DailyScore> thirty;
    for (int i = 0; i < 30; ++i)
    {
        thirty.push_back({i, i == 2 ? "Me" : "Player " + std::to_string(i + 1), 900 - i * 10,
                          "00:41:07", "True", i == 2});
    }
    replies[SeedOf(today.AddDays(-1))] = {200, RowsJson(thirty)};
    replies[SeedOf(today.AddDays(-2))] = {200,
                                          RowsJson({{0, "Ada", 90, "00:10:00", "True", false},
                                                    {1, "Bo", 50, "00:12:00", "False", false},
                                                    {2, "Cy", 20, "00:15:00", "False", false}})};
    replies[SeedOf(today.AddDays(-3))] = {200, "[]"};
    replies[SeedOf(today.AddDays(-4))] = {200, "[]"};
    LocalServer service;
    service.Server().Get("/getTopScores",
                         [&replies](const httplib::Request& request, httplib::Response& response)
                         {
                             const auto reply = replies.find(request.get_param_value("date"));
                             response.status = reply != replies.end() ? reply->second.first : 404;
                             response.set_content(
                                 reply != replies.end() ? reply->second.second : "", "text/plain");
                         });
    DailyChallengeApiClient::Instance().BaseUrlOverride = service.BaseUrl();
    // The player's own score of two days back, lower than every row of that day.
    DailyScore stored{DailyScore::UnknownRank, "Me", 5, "00:20:00", "False", true};
    Storage::Instance().ActiveSave->todaysScore.emplace(std::stoi(SeedOf(today.AddDays(-2))),
                                                        stored);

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
    ASSERT_TRUE(
        PumpUntil([dialog] { return dialog->Message->Text() != StringResource::Misc::Loading; }));
    EXPECT_EQ(dialog->Message->Text(), StringResource::Errors::CHALLENGE_API_ERROR);
    Frames(30);
    const auto open = Shot("2-daily");
    ASSERT_NE(open, nullptr);
    const WindowBox panel = BoxOf(dialog->Object());
    EXPECT_GT(Difference(*menu, *open, panel), 20) << "the dialog is drawn over the menu";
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

    // Yesterday: thirty rows, the player's own among them.
    ClickBox(dialog->PreviousDateButton->Object());
    ASSERT_TRUE(PumpUntil([dialog] { return dialog->Rows().size() == 30u; }));
    Frames(10);
    EXPECT_FALSE(dialog->Message->Object().IsActiveInHierarchy());
    EXPECT_FALSE(dialog->Bar()->OkButton()->Object().IsActiveInHierarchy());
    EXPECT_TRUE(dialog->NextDateButton->Object().IsActiveInHierarchy());
    const auto listed = Shot("3-yesterday");
    ASSERT_NE(listed, nullptr);
    const WindowBox first = BoxOf(dialog->Rows().front()->Object());
    EXPECT_GE(first.top, panel.top);
    // The own row reads in yellow, and the list stays inside its well, the rest scrolled away.
    EXPECT_GT(YellowIn(*listed, BoxOf(dialog->Rows()[2]->Object())), 20);
    EXPECT_LT(YellowIn(*listed, BoxOf(dialog->Rows()[1]->Object())), 5);
    const WindowBox below{panel.left, BoxOf(dialog->UpdateFrequencyText->Object()).bottom,
                          panel.right, panel.bottom};
    EXPECT_LT(Difference(*open, *listed, below), 12) << "no row spills under the well";

    // Two days back: the service's three rows, then the player's stored score, unranked.
    ClickBox(dialog->PreviousDateButton->Object());
    ASSERT_TRUE(PumpUntil([dialog] { return dialog->Rows().size() == 4u; }));
    Frames(10);
    const auto merged = Shot("4-two-days-back");
    ASSERT_NE(merged, nullptr);
    DailyScoreRow* own = dialog->Rows()[3];
    EXPECT_EQ(own->Rank->Text(), "?");
    EXPECT_EQ(own->Name->Text(), "Me");
    EXPECT_GT(YellowIn(*merged, BoxOf(own->Object())), 20);

    // Back to the earliest day: no earlier one is offered, and its empty list says so.
    for (int back = 3; back <= 4; ++back)
    {
        ClickBox(dialog->PreviousDateButton->Object());
        ASSERT_TRUE(PumpUntil(
            [dialog]
            { return dialog->Message->Text() == StringResource::Misc::DailyChallengeNoScores; }))
            << back << " days back";
        Frames(5);
    }
    EXPECT_TRUE(dialog->Rows().empty());
    EXPECT_FALSE(dialog->PreviousDateButton->Object().IsActiveInHierarchy());
    EXPECT_TRUE(dialog->NextDateButton->Object().IsActiveInHierarchy());
    ASSERT_NE(Shot("5-four-days-back"), nullptr);

    Key("Escape");
    ASSERT_TRUE(PumpUntil([] { return OpenDialog() == nullptr; }));
    Frames(40);
    EXPECT_FALSE(dialog->Object().IsActiveInHierarchy());
    const auto closed = Shot("6-closed");
    ASSERT_NE(closed, nullptr);
    EXPECT_LT(Difference(*menu, *closed, panel), 12) << "the menu is back as it was";
}

// The cloud's copy against this device's at the menu: both columns read inside the panel over
// the dimmed menu, and a click on keep-local closes it and lets the game run again. Then the
// settings' cloud switch turns sync off.
TEST_F(OnlineScreenTest, TheCloudConflictClosesOnAChoiceAndTheSettingsSwitchSyncOff)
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
    ASSERT_NE(Shot("3-kept"), nullptr);

    // The settings over the menu carry the web links and the build label; the cloud switch
    // reads inside the panel and turns sync off by the pointer. Closing them leaves the menu's
    // links and label up.
    WebLinks links;
    links.PATCH_NOTES = ClosedLoopbackUrl() + "/notes.txt";
    links.ROAD_MAP = ClosedLoopbackUrl() + "/roadmap.txt";
    WebLinks::Install(links);
    Key("Escape");
    ASSERT_TRUE(PumpUntil([] { return SettingsDialog::Open() != nullptr; }));
    SettingsDialog* settings = SettingsDialog::Open();
    ClickBox(settings->TabButton(SettingsDialog::Section::Misc)->Object());
    ASSERT_TRUE(PumpUntil([settings]
                          { return settings->VisibleSection() == SettingsDialog::Section::Misc; }));
    Frames(20);
    const auto misc = Shot("4-settings-misc");
    ASSERT_NE(misc, nullptr);
    EXPECT_TRUE(BuildInfoView::IsShown());
    EXPECT_TRUE(SocialOverlay::IsShown());
    SocialOverlay* overlay = SocialOverlay::Instance();
    ASSERT_NE(overlay, nullptr);
    EXPECT_GT(Difference(*open, *misc, BoxOf(overlay->PatchNotesButton->Object())), 20)
        << "the links are drawn over the settings";
    const WindowBox settingsPanel = BoxOf(settings->Object());
    engine::Toggle* cloud = settings->CloudSyncToggle();
    ASSERT_NE(cloud, nullptr);
    ASSERT_TRUE(cloud->IsOn()) << "a new profile syncs";
    const WindowBox toggle = BoxOf(cloud->Object());
    EXPECT_GE(toggle.left, settingsPanel.left);
    EXPECT_LE(toggle.right, settingsPanel.right);
    ClickBox(cloud->Object());
    ASSERT_TRUE(PumpUntil([cloud] { return !cloud->IsOn(); }));
    EXPECT_FALSE(Storage::Instance().ActiveSave->shouldUseCloudSave);
    EXPECT_FALSE(CloudManager::IsMirroring());
    ASSERT_NE(Shot("5-cloud-off"), nullptr);
    Key("Escape");
    ASSERT_TRUE(PumpUntil([] { return SettingsDialog::Open() == nullptr; }));
    EXPECT_TRUE(BuildInfoView::IsShown());
    EXPECT_TRUE(SocialOverlay::IsShown());
    WebLinks::Install({});
}

// The import dialog typed into on the real window: the code reaches its field, and with no
// service to ask, OK says the download failed and the profile stays. Then the patch notes'
// panel, its server gone, shows the request-failed text inside it and closes on Escape.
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

    WebView* panel = WebView::ShowDownloaded("Patch Notes", ClosedLoopbackUrl() + "/notes.txt");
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

// Keeping the cloud's copy at the start puts its background play in force at once, not the
// one the local profile had when the game started.
TEST_F(OnlineScreenTest, KeepingTheCloudProfilePutsItsBackgroundPlayInForce)
{
    ASSERT_NE(Storage::Instance().ActiveSave, nullptr);
    ASSERT_FALSE(Storage::Instance().ActiveSave->RunInBackground);
    ASSERT_FALSE(TheEngine().IsRunInBackground());
    CloudDecision decision;
    decision.kind = CloudDecision::Kind::Conflict;
    decision.cloudProfile = SaveData::CreateNewSave();
    decision.cloudProfile->LastUpdated = "2026-03-01T09:00:00";
    decision.cloudProfile->RunInBackground = true;
    decision.cloudDeviceId = "tablet, Android";
    CloudDecisions::Handle(decision);
    CloudConflictDialog* dialog = CloudConflictDialog::OnScreen();
    ASSERT_NE(dialog, nullptr);
    Frames(30);
    ClickBox(dialog->keepCloudButton->Object());
    ASSERT_TRUE(PumpUntil([] { return CloudConflictDialog::OnScreen() == nullptr; }));
    ASSERT_TRUE(PumpUntil([] { return Storage::Instance().ActiveSave->RunInBackground; }))
        << "the cloud's profile is the player's";
    EXPECT_TRUE(TheEngine().IsRunInBackground());
}

// Notes thousands of lines long in the real window: the panel shows its first lines, and a drag
// upward with the pointer scrolls further lines into view, drawn as the first ones were.
TEST_F(OnlineScreenTest, LongPatchNotesShowTheirLinesAsTheyAreDraggedIntoView)
{
    std::string notes;
    for (int line = 1; line <= 3000; ++line)
    {
        notes += "Version 1." + std::to_string(line) + ": the belt keeps its glow after a battle\n";
    }
    WebView* panel = WebView::Show("Patch Notes", notes);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(PumpUntil([panel] { return panel->Content->Object().IsActiveInHierarchy(); }));
    Frames(20);
    const WindowBox view = BoxOf(panel->ScrollRect->Object());
    const auto isText = [](Rgb pixel) { return pixel.r > 150 && pixel.g > 150 && pixel.b > 120; };
    const auto top = Shot("8-long-notes-top");
    ASSERT_NE(top, nullptr);
    const int textAtTop = Count(*top, view, isText);
    EXPECT_GT(textAtTop, 2000) << "the first lines show";

    const int middle = (view.left + view.right) / 2;
    for (int drag = 0; drag < 3; ++drag)
    {
        Drag({middle, view.bottom - 40}, {middle, view.top + 40});
        Frames(10);
    }
    const auto scrolled = Shot("8-long-notes-scrolled");
    ASSERT_NE(scrolled, nullptr);
    EXPECT_GT(Count(*scrolled, view, isText), textAtTop / 2) << "the lines dragged in show";
    EXPECT_GT(Difference(*top, *scrolled, view), 5) << "other lines than the first";
    Key("Escape");
    ASSERT_TRUE(PumpUntil([] { return Top() == nullptr; }));
}

} // namespace
} // namespace game::testing
