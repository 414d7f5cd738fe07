/*
 * Drives the help dialog through its buttons and checks which addresses reach the browser, which
 * the fixture replaces with a recorder that appends each one to opened. The tests install a set of
 * links, and where it matters a profile language, before the dialog is created, then raise clicks
 * and compare opened, the visibility of objects and the depth of the main UI channel. Tests that
 * loop over cases close the dialog at the end of each pass, so that passes do not pile up on the
 * channel.
 */
#include "ui/meta/HelpDialog.h"

#include "audio/Sounds.h"
#include "core/UiStackManager.h"
#include "engine/SceneObject.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/Button.h"
#include "profile/SaveData.h"
#include "profile/WebLinks.h"
#include "tests/meta/PageDialogFixture.h"
#include "tests/support/TextFit.h"
#include "text/Languages.h"
#include "text/strings/Settings.h"
#include "ui/frontend/FrontendLook.h"
#include "ui/frontend/SettingsDialog.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace game::testing
{
namespace
{

const std::string MAIN = UiStackManager::MAIN_UI_CHANNEL;

// A full set in which every field has an accepted form; the cases copy it and spoil single fields.
// The two page addresses stop at "lang=" because the dialog appends the language id, so "zh-CN"
// ends up as "lang=zh-CN".
WebLinks AllLinks()
{
    WebLinks links;
    links.GettingStartedUrl = "https://help.example.org/start?lang=";
    links.WikiUrl = "https://wiki.example.org/?lang=";
    links.Email = "mailto:help@example.org";
    links.QQ_URL = "https://qq.example.org/group";
    links.PATCH_NOTES = "https://example.org/notes";
    links.ROAD_MAP = "https://example.org/roadmap";
    return links;
}

class HelpDialogTest : public MetaPagesFixture
{
protected:
    HelpDialog& Open()
    {
        HelpDialog* dialog = HelpDialog::Create();
        EXPECT_NE(dialog, nullptr);
        dialog->Show();
        Step();
        return *dialog;
    }
    // A button that does not exist counts as hidden, as does one whose own object or an ancestor
    // is inactive.
    static bool IsShown(const engine::Button* button)
    {
        return button != nullptr && button->Object().IsActiveInHierarchy();
    }
    // Pops whatever is on top of the channel, so it serves the settings dialog too. The run
    // afterwards lets the closing finish before a test goes on.
    void Close()
    {
        UiStackManager::Pop(MAIN);
        Run(1.0);
    }
};

// The stored text beginning with "EN&" would show up here if it were pasted into the address or
// matched by prefix only: the id sent must be exactly "EN".
TEST_F(HelpDialogTest, TheHelpPagesOpenInTheLanguageTablesIdNeverTheStoredText)
{
    WebLinks::Install(AllLinks());
    struct Case
    {
        std::string stored;
        std::string sent;
        bool qq;
    };
    const std::vector<Case> cases = {
        {"EN", "EN", false},
        {"zh-CN", "zh-CN", true},
        {"ru-RU", "ru-RU", false},
        // Chinese the table does not load: the group shows, the pages come in English.
        {Languages::TraditionalChinese().Id, "EN", true},
        // A profile from elsewhere can carry any text; none of it reaches the address.
        {"EN&next=https://evil.example", "EN", false},
        {"", "EN", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.stored);
        Profile().Language = c.stored;
        HelpDialog& dialog = Open();
        // The recorder keeps growing across passes; without this the second pass would compare
        // four addresses with two.
        opened.clear();
        // These stop the test before the clicks below could go through a null button.
        ASSERT_TRUE(IsShown(dialog.GettingStartedLink()));
        ASSERT_TRUE(IsShown(dialog.WikiLink()));
        dialog.GettingStartedLink()->OnClick().Raise();
        dialog.WikiLink()->OnClick().Raise();
        // Comparing whole vectors also checks the order and that each click opened exactly one
        // address.
        EXPECT_EQ(opened, (std::vector<std::string>{"https://help.example.org/start?lang=" + c.sent,
                                                    "https://wiki.example.org/?lang=" + c.sent}));
        EXPECT_EQ(IsShown(dialog.QqButton()), c.qq);
        EXPECT_TRUE(IsShown(dialog.EmailButton()));
        Close();
    }
}

// Page links need an https address and the mail link a mailto one; the three flags of a case tell
// which buttons must remain.
TEST_F(HelpDialogTest, OnlySecureAddressesOfTheSettingsShowAndOpen)
{
    struct Case
    {
        const char* what;
        WebLinks links;
        bool gettingStarted;
        bool wiki;
        bool email;
    };
    // The mail address is left intact, so one bad field must not hide the others: false, false,
    // true.
    WebLinks plainWeb = AllLinks();
    plainWeb.GettingStartedUrl = "http://help.example.org/start?lang=";
    plainWeb.WikiUrl = "";
    // An https address in the mail field is refused although it would do for a page, and a script
    // is refused as a page.
    WebLinks webMail = AllLinks();
    webMail.Email = "https://example.org/mail";
    webMail.WikiUrl = "javascript:alert(1)//";
    // A space inside an https address disqualifies it, and "mailto:" with nothing behind it counts
    // as no mail, which leaves only the wiki.
    WebLinks spaced = AllLinks();
    spaced.GettingStartedUrl = "https://help.example.org/a b?lang=";
    spaced.Email = "mailto:";
    const std::vector<Case> cases = {
        {"all set", AllLinks(), true, true, true},
        {"none set", WebLinks{}, false, false, false},
        {"plain web, no wiki", plainWeb, false, false, true},
        {"mail on the web, a script", webMail, true, false, false},
        {"a space, an empty mail", spaced, false, true, false},
    };
    // With this language the group button can show as well, so its address takes part in the
    // checks.
    Profile().Language = "zh-CN";
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        WebLinks::Install(c.links);
        HelpDialog& dialog = Open();
        EXPECT_EQ(IsShown(dialog.GettingStartedLink()), c.gettingStarted);
        EXPECT_EQ(IsShown(dialog.WikiLink()), c.wiki);
        EXPECT_EQ(IsShown(dialog.EmailButton()), c.email);
        // A section's words promise its link: they show only where the link does.
        for (const auto& [label, shown] :
             {std::pair{dialog.gettingStartedHeader.Get(), c.gettingStarted},
              std::pair{dialog.gettingStartedText.Get(), c.gettingStarted},
              std::pair{dialog.wikiHeader.Get(), c.wiki}, std::pair{dialog.wikiText.Get(), c.wiki}})
        {
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->Object().IsActiveInHierarchy(), shown) << label->Object().Name();
        }
        opened.clear();
        // Hidden buttons are raised too, since raising the event does not depend on visibility;
        // the handlers themselves have to do nothing.
        for (engine::Button* button : {dialog.GettingStartedLink(), dialog.WikiLink(),
                                       dialog.EmailButton(), dialog.QqButton()})
        {
            if (button != nullptr)
            {
                button->OnClick().Raise();
            }
        }
        for (const std::string& url : opened)
        {
            EXPECT_TRUE(url.starts_with("https://") || url.starts_with("mailto:")) << url;
        }
        // The group button has no flag in the case, so its share is read from its actual state.
        // For "plain web, no wiki" that gives 0 + 0 + 1 for the mail, plus 1 if the group shows.
        const std::size_t expected = (c.gettingStarted ? 1 : 0) + (c.wiki ? 1 : 0) +
                                     (c.email ? 1 : 0) + (IsShown(dialog.QqButton()) ? 1 : 0);
        EXPECT_EQ(opened.size(), expected) << "a hidden link opens nothing";
        Close();
    }
}

TEST_F(HelpDialogTest, ReopenedTheDialogOpensEachLinkOnceAndClosesByBackOrEscape)
{
    WebLinks::Install(AllLinks());
    Profile().Language = "EN";
    HelpDialog& first = Open();
    EXPECT_TRUE(Sounding(Sounds::HELP_SCREEN_ENTER));
    EXPECT_TRUE(Sounding(Sounds::Velkin::VO_HELP)) << "the narrator greets the page";
    EXPECT_EQ(HelpDialog::Open(), &first);
    Tap(engine::KeyCode::Escape);
    // Closing takes time, so the dialog is looked up only after this run.
    Run(1.0);
    EXPECT_EQ(HelpDialog::Open(), nullptr);
    // The reference is used after closing, so the test counts on the object being deactivated, not
    // destroyed.
    EXPECT_FALSE(first.Object().IsActiveInHierarchy());
    EXPECT_TRUE(Sounding(Sounds::HELP_SCREEN_EXIT));

    HelpDialog& again = Open();
    opened.clear();
    again.EmailButton()->OnClick().Raise();
    // If reopening attached the click handler a second time, the address would appear twice here.
    EXPECT_EQ(opened, std::vector<std::string>{"mailto:help@example.org"});
    // A first dialog left on the channel would make this 2.
    EXPECT_EQ(UiStackManager::GetDepth(MAIN), 1);
}

TEST_F(HelpDialogTest, TheSettingsHelpLinkOpensTheDialogOverTheSettingsAndBackReturnsToThem)
{
    WebLinks::Install(AllLinks());
    SettingsDialog* settings = SettingsDialog::Create();
    ASSERT_NE(settings, nullptr);
    settings->Show();
    Step();
    engine::Button* link = settings->HelpLink();
    ASSERT_NE(link, nullptr);
    EXPECT_TRUE(link->Object().IsActiveInHierarchy());
    EXPECT_EQ(FrontendLook::LabelOf(*link)->Text(), StringResource::Settings::INeedHelp);

    link->OnClick().Raise();
    Step();
    HelpDialog* help = HelpDialog::Open();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(UiStackManager::Peek(MAIN), help);
    // A second press at once is the same press.
    link->OnClick().Raise();
    // Settings plus help make 2; a second help dialog would make it 3.
    EXPECT_EQ(UiStackManager::GetDepth(MAIN), 2);

    Tap(engine::KeyCode::Escape);
    Run(1.0);
    EXPECT_EQ(HelpDialog::Open(), nullptr);
    EXPECT_EQ(SettingsDialog::Open(), settings) << "the settings stay open under it";
    EXPECT_EQ(UiStackManager::Peek(MAIN), settings);
    Close();
}

TEST_F(HelpDialogTest, EveryLabelAndTheSettingsLinkFitInEveryLanguage)
{
    WebLinks::Install(AllLinks());
    for (const Languages::Language* language : Languages::AllLanguages())
    {
        SCOPED_TRACE(language->Id);
        // Texts and fonts are switched before the dialog is created, so the labels are measured in
        // this language.
        ASSERT_TRUE(UseLanguageTextsAndFonts(GetEngine(), language->Id));
        Profile().Language = language->Id;
        HelpDialog& dialog = Open();
        EXPECT_EQ(OverflowingLabels(LabelsUnder(dialog.Object())), std::vector<std::string>{});
        Close();
        SettingsDialog* settings = SettingsDialog::Create();
        ASSERT_NE(settings, nullptr);
        ASSERT_NE(settings->HelpLink(), nullptr);
        EXPECT_EQ(OverflowingLabels(LabelsUnder(settings->HelpLink()->Object())),
                  std::vector<std::string>{});
        // The settings were created but never shown here, so they are switched off directly
        // instead of through Close.
        settings->Object().SetActive(false);
    }
    // The fixture's own UseLanguage goes through the Localizer only, so the switch of texts and
    // fonts is undone by the function that made it.
    ASSERT_TRUE(UseLanguageTextsAndFonts(GetEngine(), Languages::English().Id));
}

} // namespace
} // namespace game::testing
