/*
 * Drives the online dialogs, the text panel, the social overlay and the settings through their own
 * entry points and checks what they show, send and store. A test scripts the local service's
 * reply, opens a dialog and calls Finish; checks before Finish see the waiting state, checks after
 * it the outcome. Error toasts and addresses to open end up in two vectors of the fixture. The
 * engine, browser and toast presenter are installed globally, so TearDown has to take them out
 * again, and views are closed by popping the main UI channel.
 */
#include "core/Browser.h"
#include "core/EngineHost.h"
#include "core/UiStackManager.h"
#include "core/ViewLocator.h"
#include "core/assets/Assets.h"
#include "engine/Engine.h"
#include "engine/render/RectTransform.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "presenters/ToastPresenter.h"
#include "presenters/headless/HeadlessToastPresenter.h"
#include "profile/CloudManager.h"
#include "profile/CloudProvider.h"
#include "profile/CurrentPlatform.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "profile/WebLinks.h"
#include "tests/profile/OnlineFixture.h"
#include "tests/support/SourcePacks.h"
#include "text/strings/Errors.h"
#include "text/strings/Misc.h"
#include "ui/chrome/GameScene.h"
#include "ui/frontend/SettingsDialog.h"
#include "ui/online/BuildInfoView.h"
#include "ui/online/ProfileTransferDialogs.h"
#include "ui/online/SocialOverlay.h"
#include "ui/online/WebView.h"

#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

constexpr const char* EXPORT = "/exportData";
constexpr const char* IMPORT = "/getExportData";

// Writes into a vector owned by the fixture, because the presenter itself is handed over to the
// slot. Only ShowError is recorded, so a notice of another kind does not count in the tests'
// expectations.
class ToastLog final : public HeadlessToastPresenter
{
public:
    explicit ToastLog(std::vector<std::string>& shown) : _shown(shown) {}
    void ShowError(const std::string& message, double) override { _shown.push_back(message); }

private:
    std::vector<std::string>& _shown;
};

// The online dialogs on a headless engine with the game scene, talking to the test's own
// service; the browser only records what it is asked to open.
class OnlineDialogsTest : public OnlineFixture
{
protected:
    void SetUp() override
    {
        OnlineFixture::SetUp();
        Serve(EXPORT);
        Serve(IMPORT);
        _engine = std::make_unique<engine::Engine>();
        EngineHost::Install(_engine.get());
        LoadSourcePacks(*_engine, {Assets::ASSET_BUNDLE_CORE_UI,
                                   std::string(Assets::PreDungeonAssetsLoader.BUNDLE_KEY())});
        directory = &GameScene::Build(_engine->Scenes());
        Browser::Install(
            [this](const std::string& url)
            {
                opened.push_back(url);
                return true;
            });
        ToastPresenter::Slot::Install(std::make_unique<ToastLog>(toasts));
        // The active profile is called "Here" and the imported one "There", so PlayerName alone
        // tells which of them is in use.
        std::shared_ptr<SaveData> current = SaveData::CreateNewSave();
        current->PlayerName = "Here";
        Storage::Instance().ReplaceActiveSave(current);
    }

    void TearDown() override
    {
        // The presenter refers to this fixture's vector and the browser callback captures this, so
        // both are taken out before the fixture goes away.
        ToastPresenter::Slot::Install(nullptr);
        Browser::Install(nullptr);
        WebLinks::Install({});
        // Views are dismissed while the engine still exists, and the host's raw pointer is cleared
        // before the engine is destroyed, so nobody can reach a dead engine through it.
        UiStackManager::DismissAll(UiStackManager::MAIN_UI_CHANNEL);
        EngineHost::Install(nullptr);
        _engine.reset();
        OnlineFixture::TearDown();
    }

    // Lets the replies in flight arrive and the frames that follow them run.
    void Finish()
    {
        // The order matters: Settle pumps until the client has no request pending, RunPending then
        // runs work still waiting in the queue, and the step gives the views one frame to react.
        Settle();
        queue.RunPending();
        _engine->Step(1.0 / 60.0);
    }

    static std::string Text(const engine::Handle<engine::TextGraphic>& text)
    {
        // A handle with no object yields a marker text, so a comparison fails readably instead of
        // dereferencing null.
        return text.Get() != nullptr ? text->Text() : std::string("<none>");
    }

    std::string ProfileNamed(const std::string& name)
    {
        std::unique_ptr<SaveData> profile = SaveData::CreateNewSave();
        profile->PlayerName = name;
        // Stamped with its version, as every saved profile is.
        profile->PreSave();
        // Each inner pair starts with a string, so the JSON library builds an object from the
        // list, not an array. The id matches the code that the import test types.
        return nlohmann::json{{"id", "AB12Z"}, {"saveData", profile->AsJson()}}.dump();
    }

    std::vector<std::string> toasts;
    std::vector<std::string> opened;
    ViewLocator* directory = nullptr;
    std::unique_ptr<engine::Engine> _engine;
};

TEST_F(OnlineDialogsTest, TheExportShowsItsCodeOnceUploadedAndADashWhenTheUploadFails)
{
    struct Case
    {
        const char* name;
        int status;
        bool succeeds;
    };
    for (const Case& c :
         {Case{"the service takes it", 200, true}, Case{"the service refuses it", 500, false}})
    {
        SCOPED_TRACE(c.name);
        toasts.clear();
        SetReply(EXPORT, {c.status, ""});
        ExportDataDialog* dialog = ExportDataDialog::Create();
        ASSERT_NE(dialog, nullptr);
        dialog->Show();
        // Checked before Finish, while the upload is still under way: the loading text stands in
        // for the code and the OK button is hidden.
        EXPECT_EQ(Text(dialog->Code), StringResource::Misc::Loading);
        ASSERT_NE(dialog->Bar(), nullptr);
        EXPECT_FALSE(dialog->Bar()->OkButton()->Object().IsActiveInHierarchy());
        Finish();
        EXPECT_EQ(Text(dialog->Code), c.succeeds ? dialog->Token() : std::string("-"));
        // This holds for the refused upload too: only the displayed text turns into a dash, the
        // dialog keeps its five-character token.
        EXPECT_EQ(dialog->Token().size(), 5u);
        EXPECT_EQ(toasts, c.succeeds ? std::vector<std::string>{}
                                     : std::vector<std::string>{
                                           StringResource::Errors::CHALLENGE_API_ERROR});
        // The code shown to the player has to be the very one the service was given, or it could
        // not be used to fetch the profile.
        EXPECT_EQ(LastRequestTo(EXPORT).get_param_value("id"), dialog->Token());
        UiStackManager::Pop(UiStackManager::MAIN_UI_CHANNEL);
        EXPECT_FALSE(dialog->IsOpen());
    }
}

TEST_F(OnlineDialogsTest, AnImportByTypedCodePutsTheProfileInUseAndABadOneChangesNothing)
{
    SetReply(IMPORT, {200, ProfileNamed("There")});
    ImportDataDialog* dialog = ImportDataDialog::Create();
    ASSERT_NE(dialog, nullptr);
    dialog->Show();
    ASSERT_NE(dialog->CodeInput.Get(), nullptr);

    // Not five letters and digits: refused before anything is sent.
    dialog->CodeInput->SetText("ab1");
    dialog->Bar()->OkButton()->Invoke();
    Finish();
    EXPECT_EQ(RequestsTo(IMPORT), 0);
    EXPECT_EQ(toasts, std::vector<std::string>{StringResource::Misc::InvalidCodeOrFailToImport});
    EXPECT_FALSE(dialog->LoadingInfo->Object().IsActiveInHierarchy());
    EXPECT_EQ(Storage::Instance().ActiveSave->PlayerName, "Here");

    // Spaces and lower case are accepted: " ab12z " is trimmed and upper-cased, and the request
    // checked below carries "AB12Z".
    dialog->CodeInput->SetText(" ab12z ");
    dialog->BeginImport();
    EXPECT_TRUE(dialog->LoadingInfo->Object().IsActiveInHierarchy());
    // Waits for the outcome itself, the active save being the imported one; Finish then runs the
    // frame in which the dialog can update.
    Pump([] { return Storage::Instance().ActiveSave->PlayerName == "There"; });
    Finish();
    EXPECT_EQ(LastRequestTo(IMPORT).get_param_value("id"), "AB12Z");
    EXPECT_EQ(Storage::Instance().ActiveSave->PlayerName, "There");
    // The one entry is left from the refused code above, as the list is not cleared in between;
    // the successful import added none.
    EXPECT_EQ(toasts.size(), 1u) << "the restart notice is no error";
    EXPECT_FALSE(dialog->LoadingInfo->Object().IsActiveInHierarchy())
        << "the import is over, so it no longer says it is loading";
    EXPECT_TRUE(dialog->IsOpen());
}

TEST_F(OnlineDialogsTest, AnImportClosedBeforeItsReplyNeverReplacesTheProfile)
{
    // The 200 ms delay keeps the reply in flight while the dialog is closed, yet stays under the
    // fixture client's 1500 ms limit, so a valid profile does arrive afterwards.
    SetReply(IMPORT, {200, ProfileNamed("There"), std::chrono::milliseconds(200)});
    ImportDataDialog* dialog = ImportDataDialog::Create();
    ASSERT_NE(dialog, nullptr);
    dialog->Show();
    dialog->CodeInput->SetText("AB12Z");
    dialog->BeginImport();
    UiStackManager::Pop(UiStackManager::MAIN_UI_CHANNEL);
    EXPECT_FALSE(dialog->IsOpen());
    Finish();
    // Shows that the request really went out, so the unchanged profile is due to the closing and
    // not to an import that never started.
    EXPECT_EQ(RequestsTo(IMPORT), 1);
    EXPECT_EQ(Storage::Instance().ActiveSave->PlayerName, "Here");
    EXPECT_TRUE(toasts.empty());
}

TEST_F(OnlineDialogsTest, ThePatchNotesOpenAtOnceAndFillWithPlainTextOrTheFailure)
{
    Serve("/notes.txt");
    struct Case
    {
        const char* name;
        ScriptedReply reply;
        std::string shown;
    };
    // In the first case "\r\n" becomes "\n" and the escape byte 0x1b is dropped, while the "[31m"
    // after it stays as ordinary text. The <b> tags also survive literally. In the second case the
    // body "oops" is not shown; the general error text takes its place.
    const Case cases[] = {
        {"downloaded",
         {200, "v1.2\r\n<b>Fixed</b> the \x1b[31mbelt"},
         "v1.2\n<b>Fixed</b> the [31mbelt"},
        {"refused", {500, "oops"}, StringResource::Errors::CHALLENGE_API_ERROR},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetReply("/notes.txt", c.reply);
        WebView* panel = WebView::ShowDownloaded("Patch Notes", server.BaseUrl() + "/notes.txt");
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(Text(panel->Title), "PATCH NOTES");
        // Until the reply comes the content is just the trailing newlines. The same number follows
        // the final text, so both expectations append them.
        EXPECT_EQ(Text(panel->Content), std::string(WebView::TRAILING_NEWLINES, '\n'));
        Finish();
        EXPECT_EQ(Text(panel->Content), c.shown + std::string(WebView::TRAILING_NEWLINES, '\n'));
        // With rich text off, tags in downloaded notes appear as characters and cannot change the
        // formatting.
        EXPECT_FALSE(panel->Content->IsRichText());
        UiStackManager::Pop(UiStackManager::MAIN_UI_CHANNEL);
        EXPECT_FALSE(panel->IsOpen());
    }

    // A panel closed before its text arrives keeps what it had.
    SetReply("/notes.txt", {200, "late", std::chrono::milliseconds(150)});
    WebView* panel = WebView::ShowDownloaded("Patch Notes", server.BaseUrl() + "/notes.txt");
    ASSERT_NE(panel, nullptr);
    UiStackManager::Pop(UiStackManager::MAIN_UI_CHANNEL);
    // Waits for the delayed reply, so the check below does not pass merely because the text had
    // not come yet.
    Finish();
    EXPECT_EQ(Text(panel->Content).find("late"), std::string::npos);
}

// Notes far longer than the panel are laid out once and scroll to their last line: the scrolled
// rectangle grows to the text's height.
TEST_F(OnlineDialogsTest, LongPatchNotesAreLaidOutOnceAndScrollToTheirEnd)
{
    std::string notes;
    for (int line = 1; line <= 3000; ++line)
    {
        notes += "Version 1." + std::to_string(line) + ": fixed a glow that stayed after battles\n";
    }
    WebView* panel = WebView::Show("Patch Notes", notes);
    ASSERT_NE(panel, nullptr);
    engine::TextGraphic& content = *panel->Content.Get();
    // Read after Show has set the text and before any frame runs, so a layout rebuilt by a later
    // frame would show up as a difference.
    const std::uint64_t layouts = content.LayoutBuilds();
    // Past the moment the panel shows its text, and a few frames drawn.
    for (int frame = 0; frame < 20; ++frame)
    {
        // No request is pending here, so each call mainly steps one frame; 20 frames at 1/60 s
        // make a third of a second.
        Finish();
    }
    ASSERT_TRUE(content.Object().IsActiveInHierarchy());
    const float textHeight = content.Layout().Size().y;
    // For 3000 lines this asks for more than 2 units of height a line, enough to show that the
    // whole text was measured and not just the visible part.
    EXPECT_GT(textHeight, 6000.0f);
    // If the scrolled rectangle were shorter than its text, the last lines could not be reached.
    EXPECT_GE(content.GetRectTransform().GetRect().height, textHeight);
    EXPECT_EQ(content.LayoutBuilds(), layouts) << "laid out when the text was set, not again";
    UiStackManager::Pop(UiStackManager::MAIN_UI_CHANNEL);
}

TEST_F(OnlineDialogsTest, TheOverlayShowsOnlyConfiguredLinksAndTheChatFollowsTheLanguage)
{
    ASSERT_NE(directory->UiSpaceCanvasObject(), nullptr);
    SocialOverlay& overlay =
        SocialOverlay::Build(_engine->Scenes(), *directory->UiSpaceCanvasObject());
    WebLinks links;
    links.DISCORD_URL = "https://chat.example/invite";
    links.QQ_URL = "https://qq.example/group";
    // This link is set but is no web address, so its button must hide because of the scheme; the
    // patch notes link is left unset and covers the empty case.
    links.ROAD_MAP = "file:///etc/passwd";
    WebLinks::Install(links);
    SocialOverlay::Show();
    EXPECT_TRUE(overlay.Object().IsActiveInHierarchy());
    EXPECT_TRUE(overlay.DiscordButton->Object().IsActiveInHierarchy());
    EXPECT_FALSE(overlay.PatchNotesButton->Object().IsActiveInHierarchy()) << "no address";
    EXPECT_FALSE(overlay.RoadmapButton->Object().IsActiveInHierarchy()) << "not a web address";
    overlay.DiscordButton->Invoke();
    EXPECT_EQ(opened, std::vector<std::string>{"https://chat.example/invite"});

    // One button serves both chats. After Sync with zh-CN it carries the QQ label and opens
    // QQ_URL, while the first address stays in the list, hence the look at back().
    Storage::Instance().ActiveSave->Language = "zh-CN";
    SocialOverlay::Sync();
    EXPECT_EQ(Text(overlay.DiscordText), StringResource::Misc::QQ);
    overlay.DiscordButton->Invoke();
    EXPECT_EQ(opened.back(), "https://qq.example/group");
    SocialOverlay::Hide();
    EXPECT_FALSE(overlay.Object().IsActiveInHierarchy());
}

// What the settings' cloud switch asks of the store.
struct StoreCalls
{
    int init = 0;
    int synchronize = 0;
    int cleanup = 0;
    // Holds the mirroring state at the moment Init ran, since the order of the two steps cannot be
    // told from the final state.
    bool mirroringAtInit = false;
};

// Counts into a struct owned by the test, because the store itself is handed over to CloudManager.
// The test can then reset and read the counts without reaching the store.
class RecordingStore final : public CloudProvider
{
public:
    explicit RecordingStore(StoreCalls& calls) : _calls(calls) {}
    void Init() override
    {
        ++_calls.init;
        _calls.mirroringAtInit = CloudManager::IsMirroring();
    }
    void Synchronize() override { ++_calls.synchronize; }
    void Cleanup() override { ++_calls.cleanup; }

private:
    StoreCalls& _calls;
};

// The settings' cloud switch, both ways: on starts mirroring and the store and synchronises,
// off releases the store and stops mirroring; either way the profile is written at once with
// the new setting.
TEST_F(OnlineDialogsTest, TheSettingsCloudSwitchStartsOrReleasesTheStoreAndIsWrittenAtOnce)
{
    StoreCalls calls;
    CloudManager::InstallProvider(std::make_unique<RecordingStore>(calls));
    SaveData& profile = *Storage::Instance().ActiveSave;
    for (const bool from : {false, true})
    {
        SCOPED_TRACE(from ? "switched off" : "switched on");
        const bool on = !from;
        // The profile and the mirroring are both put in the old state before the dialog is
        // created, so the toggle starts from it. The counts are cleared last and cover this pass
        // alone.
        profile.shouldUseCloudSave = from;
        CloudManager::SetMirroring(from);
        calls = {};
        SettingsDialog* dialog = SettingsDialog::Create();
        ASSERT_NE(dialog, nullptr);
        dialog->Show();
        engine::Toggle* toggle = dialog->CloudSyncToggle();
        ASSERT_NE(toggle, nullptr);
        EXPECT_EQ(toggle->IsOn(), from);
        toggle->SetIsOn(on);
        // Lets the write caused by the toggle finish, so that the file read below is the new one.
        CurrentPlatform::Flush();
        EXPECT_EQ(profile.shouldUseCloudSave, on);
        EXPECT_EQ(CloudManager::IsMirroring(), on);
        EXPECT_EQ(calls.init, on ? 1 : 0);
        EXPECT_EQ(calls.synchronize, on ? 1 : 0);
        EXPECT_EQ(calls.cleanup, on ? 0 : 1);
        // When switching off, Init is not called and the flag keeps its cleared value false, which
        // equals on, so one check serves both passes.
        EXPECT_EQ(calls.mirroringAtInit, on) << "the files are mirrored from the store's start";
        // Written before the dialog closes, which would save it anyway.
        const std::optional<std::string> written = ReadWholeFile(PathOf("save0.json"));
        ASSERT_TRUE(written.has_value());
        // With exceptions turned off, malformed text gives a discarded value instead of throwing,
        // and the is_object check then reports it.
        const nlohmann::json saved = nlohmann::json::parse(*written, nullptr, false);
        ASSERT_TRUE(saved.is_object());
        // The default is the old setting, so a file without this key fails the check instead of
        // passing by accident.
        EXPECT_EQ(saved.value("shouldUseCloudSave", from), on);
        UiStackManager::Pop(UiStackManager::MAIN_UI_CHANNEL);
    }
    // Both settings are global and the store refers to the local counts, so they are undone before
    // this function returns.
    CloudManager::SetMirroring(false);
    CloudManager::InstallProvider(nullptr);
}

// The settings show the build label and the web links while open; closing them hides what the
// screen below did not show and leaves what it did (the main menu shows both).
TEST_F(OnlineDialogsTest, TheSettingsShowTheBuildLabelAndTheLinksAndGiveTheScreenBelowItsOwn)
{
    engine::SceneObject* canvas = directory->UiSpaceCanvasObject();
    ASSERT_NE(canvas, nullptr);
    BuildInfoView::Build(_engine->Scenes(), *canvas);
    SocialOverlay::Build(_engine->Scenes(), *canvas);
    for (const bool below : {false, true})
    {
        SCOPED_TRACE(below ? "over the menu" : "over a screen without them");
        // Both passes set the state explicitly, because the views are built once and keep whatever
        // the previous pass left.
        if (below)
        {
            BuildInfoView::Show();
            SocialOverlay::Show();
        }
        else
        {
            BuildInfoView::Hide();
            SocialOverlay::Hide();
        }
        SettingsDialog* dialog = SettingsDialog::Create();
        ASSERT_NE(dialog, nullptr);
        dialog->Show();
        EXPECT_TRUE(BuildInfoView::IsShown());
        EXPECT_TRUE(SocialOverlay::IsShown());
        UiStackManager::Pop(UiStackManager::MAIN_UI_CHANNEL);
        EXPECT_FALSE(dialog->Object().IsActiveSelf());
        // With below false, closing must hide what the dialog itself had shown; with below true,
        // both views must remain.
        EXPECT_EQ(BuildInfoView::IsShown(), below);
        EXPECT_EQ(SocialOverlay::IsShown(), below);
    }
}

} // namespace
} // namespace game::testing
