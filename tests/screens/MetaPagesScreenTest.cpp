#include "core/CoroutineHandler.h"
#include "core/UiStackManager.h"
#include "engine/SceneObject.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/Button.h"
#include "model/CurrentRun.h"
#include "model/GameState.h"
#include "profile/Storage.h"
#include "profile/WebLinks.h"
#include "rules/Victory.h"
#include "tests/support/WindowFixture.h"
#include "ui/chrome/OkCancelBottomBar.h"
#include "ui/frontend/MainMenuButtons.h"
#include "ui/frontend/SettingsBar.h"
#include "ui/frontend/SettingsDialog.h"
#include "ui/meta/Credits.h"
#include "ui/meta/HelpDialog.h"
#include "ui/meta/PageDialog.h"
#include "ui/runend/DefeatScreen.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace game::testing
{
namespace
{

const std::string MAIN = UiStackManager::MAIN_UI_CHANNEL;

// The credits, the help and the narrator's pages in the booted game's real window, reached and
// paged through by mouse.
class MetaPagesScreenTest : public WindowFixture
{
protected:
    template <class T> static T* Top() { return dynamic_cast<T*>(UiStackManager::Peek(MAIN)); }

    static bool MenuShown()
    {
        const MainMenuButtons* menu = MainMenuButtons::Instance();
        return menu != nullptr && menu->Object().IsActiveInHierarchy();
    }

    // The share of the box's pixels near the colour (each channel within 24), in percent.
    static int ShareNear(const Screenshot& shot, WindowBox box, Rgb colour)
    {
        const int all = std::max(1, (box.right - box.left) * (box.bottom - box.top));
        const int near = Count(shot, box,
                               [colour](Rgb pixel)
                               {
                                   return std::abs(pixel.r - colour.r) < 24 &&
                                          std::abs(pixel.g - colour.g) < 24 &&
                                          std::abs(pixel.b - colour.b) < 24;
                               });
        return near * 100 / all;
    }
    // Pixels of light text (bone, gold, brass) in the box.
    static int LightPixels(const Screenshot& shot, WindowBox box)
    {
        return Count(shot, box, [](Rgb pixel) { return pixel.r + pixel.g + pixel.b > 420; });
    }
    // A dialog's slate panel in place: mostly slate, with light text on it.
    void ExpectSlatePanel(const Screenshot& shot, const engine::SceneObject& panel,
                          const std::string& what)
    {
        const WindowBox box = BoxOf(panel);
        EXPECT_GT(box.right - box.left, shot.Width() / 2) << what;
        EXPECT_GT(ShareNear(shot, box, SLATE), 50) << what << ": the panel is slate";
        EXPECT_GT(LightPixels(shot, box), 500) << what << ": its texts are drawn";
    }

    // ArtPalette::SLATE as drawn.
    static constexpr Rgb SLATE{41, 43, 56};
};

TEST_F(MetaPagesScreenTest, TheMenusCreditsAndTheSettingsHelpOpenAndCloseByMouse)
{
    if (IsSkipped())
    {
        return;
    }
    ASSERT_TRUE(PumpUntil([] { return MenuShown(); }));
    Idle();
    engine::Button* entry = MainMenuButtons::Instance()->ButtonOf(MainMenuButtons::Entry::Credits);
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->Object().IsActiveInHierarchy()) << "the menu offers the credits";
    Click(entry->Object());
    ASSERT_TRUE(PumpUntil([] { return Top<Credits>() != nullptr; }));
    Credits* credits = Top<Credits>();
    Idle();
    {
        const auto shot = Shot("1-credits");
        ASSERT_NE(shot, nullptr);
        ExpectSlatePanel(*shot, credits->Object(), "credits");
        // The headings in brass.
        const engine::TextLabel* heading = credits->Content()->Heading(0);
        ASSERT_NE(heading, nullptr);
        EXPECT_GT(Count(*shot, BoxOf(heading->Object()),
                        [](Rgb pixel) { return pixel.r > 150 && pixel.r > pixel.b + 60; }),
                  40);
    }
    ASSERT_NE(credits->Bar.Get(), nullptr);
    Click(credits->Bar->CancelButton()->Object());
    ASSERT_TRUE(PumpUntil([credits] { return !credits->Object().IsActiveInHierarchy(); }));
    EXPECT_EQ(UiStackManager::Peek(MAIN), nullptr);
    Idle();

    // The settings' help link; the mail link shows once its address is set.
    WebLinks links;
    links.Email = "mailto:help@example.org";
    links.WikiUrl = "https://wiki.example.org/?lang=";
    WebLinks::Install(links);
    ASSERT_NE(SettingsBar::Instance(), nullptr);
    Click(SettingsBar::Instance()->SettingsButton()->Object());
    ASSERT_TRUE(PumpUntil([] { return SettingsDialog::Open() != nullptr; }));
    SettingsDialog* settings = SettingsDialog::Open();
    Idle();
    ASSERT_NE(settings->HelpLink(), nullptr);
    {
        const auto shot = Shot("2-settings-with-help-link");
        ASSERT_NE(shot, nullptr);
        EXPECT_GT(LightPixels(*shot, BoxOf(settings->HelpLink()->Object())), 40)
            << "the link's words are drawn";
    }
    Click(settings->HelpLink()->Object());
    ASSERT_TRUE(PumpUntil([] { return HelpDialog::Open() != nullptr; }));
    HelpDialog* help = HelpDialog::Open();
    Idle();
    {
        const auto shot = Shot("3-help");
        ASSERT_NE(shot, nullptr);
        ExpectSlatePanel(*shot, help->Object(), "help");
        EXPECT_TRUE(help->EmailButton()->Object().IsActiveInHierarchy());
        EXPECT_TRUE(help->WikiLink()->Object().IsActiveInHierarchy());
        EXPECT_FALSE(help->GettingStartedLink()->Object().IsActiveInHierarchy())
            << "no address, no link";
    }
    Key("Escape");
    ASSERT_TRUE(PumpUntil([] { return HelpDialog::Open() == nullptr; }));
    EXPECT_EQ(SettingsDialog::Open(), settings) << "back in the settings";
    Key("Escape");
    EXPECT_TRUE(PumpUntil([] { return SettingsDialog::Open() == nullptr; }));
    WebLinks::Install({});
}

TEST_F(MetaPagesScreenTest, AForcedVictoryIsToldPageByPageAndClicksLeadToTheEndOfRun)
{
    if (IsSkipped())
    {
        return;
    }
    StartSeededDungeon();
    bool told = false;
    CoroutineHandler::Instance().StartRoutine(
        [](bool& done) -> engine::Routine
        {
            co_await Victory::Start();
            done = true;
        }(told));
    const auto pageUp = []
    {
        StandaloneDialog* dialog = StandaloneDialog::Instance();
        return dialog != nullptr && dialog->IsBlocking && dialog->Object().IsActiveInHierarchy();
    };
    int pages = 0;
    // Seven pages in five monologues, each page turned by one click on the panel.
    while (pages < 12 && PumpUntil([&] { return pageUp() || told; }, 3 * FRAME_LIMIT) && !told)
    {
        StandaloneDialog* dialog = StandaloneDialog::Instance();
        const std::string text = dialog->DialogText->Text();
        Frames(40);
        if (pages == 0 || pages == 6)
        {
            const auto shot = Shot("page-" + std::to_string(pages + 1));
            ASSERT_NE(shot, nullptr);
            const WindowBox box = BoxOf(dialog->Object());
            EXPECT_GT(ShareNear(*shot, box, SLATE), 50) << "the panel is slate";
            EXPECT_GT(LightPixels(*shot, BoxOf(dialog->DialogText->Object())), 300)
                << "the page's text is drawn";
            EXPECT_GT(LightPixels(*shot, BoxOf(dialog->SpeakerName->Object())), 40)
                << "the speaker's name is drawn";
        }
        const int index = dialog->CurrentContentIndex;
        Click(dialog->Object());
        ASSERT_TRUE(
            PumpUntil([&] { return !dialog->IsBlocking || dialog->CurrentContentIndex != index; }))
            << "a click turns the page \"" << text << "\"";
        ++pages;
    }
    EXPECT_EQ(pages, 7);
    ASSERT_TRUE(PumpUntil([&] { return told; }, 3 * FRAME_LIMIT));
    EXPECT_TRUE(CurrentRun::Meta() != nullptr && CurrentRun::Meta()->IsVictory);
    ASSERT_TRUE(PumpUntil([] { return DefeatScreen::Current() != nullptr; }, 3 * FRAME_LIMIT));
    Idle();
    const auto end = Shot("end-of-run");
    ASSERT_NE(end, nullptr);
}

} // namespace
} // namespace game::testing
