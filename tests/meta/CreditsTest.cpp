#include "ui/meta/Credits.h"

#include "audio/Sounds.h"
#include "core/StackableUi.h"
#include "core/UiStackManager.h"
#include "engine/SceneObject.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/Button.h"
#include "tests/meta/PageDialogFixture.h"
#include "tests/support/TextFit.h"
#include "text/Languages.h"
#include "text/TextCase.h"
#include "text/strings/Misc.h"
#include "ui/chrome/OkCancelBottomBar.h"
#include "ui/chrome/ShadeView.h"
#include "ui/frontend/FrontendRoutes.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

const std::string MAIN = UiStackManager::MAIN_UI_CHANNEL;

class CreditsTest : public MetaPagesFixture
{
protected:
    Credits& Open()
    {
        Credits* credits = Credits::Create();
        EXPECT_NE(credits, nullptr);
        credits->Show();
        Step();
        return *credits;
    }
};

// The menu's routes installed before the credits came.
class OtherRoutes final : public FrontendRoutes
{
public:
    bool HasEncyclopedia() const override { return true; }
    void ShowEncyclopedia(std::function<void()> /*onClosed*/) override { ++encyclopedias; }
    int encyclopedias = 0;
};

TEST_F(CreditsTest, TheMenusCreditsEntryOpensThePanelAndTheOtherEntriesKeepTheirRoutes)
{
    EXPECT_FALSE(FrontendRoutes::Get().HasCredits());
    auto others = std::make_unique<OtherRoutes>();
    OtherRoutes* before = others.get();
    FrontendRoutes::Slot::Install(std::move(others));
    Credits::InstallRoute();

    FrontendRoutes& routes = FrontendRoutes::Get();
    EXPECT_TRUE(routes.HasCredits());
    EXPECT_TRUE(routes.HasEncyclopedia());
    routes.ShowEncyclopedia([] {});
    EXPECT_EQ(before->encyclopedias, 1);
    routes.ShowCredits();
    Step();
    ASSERT_NE(UiStackManager::Peek(MAIN), nullptr);
    auto* credits = dynamic_cast<Credits*>(UiStackManager::Peek(MAIN));
    ASSERT_NE(credits, nullptr);
    EXPECT_TRUE(credits->Object().IsActiveInHierarchy());
    EXPECT_TRUE(Sounding(Sounds::NOTES_OPEN));

    Credits::UninstallRoute();
    EXPECT_EQ(&FrontendRoutes::Get(), before);
    FrontendRoutes::Slot::Install(nullptr);
}

TEST_F(CreditsTest, ALinkShowsOnlyWithASecureAddressOfItsOwnSettingAndOpensExactlyIt)
{
    struct Case
    {
        const char* address;
        bool shown;
    };
    const Case cases[] = {
        {"", false},
        {"https://example.org/studio", true},
        {"http://example.org/studio", false},
        {"mailto:studio@example.org", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"https://example.org/a page", false},
        {"https://example.org/\nline", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.address);
        opened.clear();
        Preferences().SetString(CreditsContent::LINK_PREFERENCES[2], c.address);
        Credits& credits = Open();
        CreditsContent* content = credits.Content();
        ASSERT_NE(content, nullptr);
        engine::Button* art = content->Link(2);
        ASSERT_NE(art, nullptr);
        EXPECT_EQ(art->Object().IsActiveInHierarchy(), c.shown);
        EXPECT_EQ(content->PlainNames[2]->Object().IsActiveInHierarchy(), !c.shown)
            << "the name shows as plain text where it has no link";
        EXPECT_EQ(content->ShownLinkCount(), c.shown ? 1u : 0u);
        art->OnClick().Raise();
        EXPECT_EQ(opened,
                  c.shown ? std::vector<std::string>{c.address} : std::vector<std::string>{});
        UiStackManager::Pop(MAIN);
        Step();
    }
    // Each link reads its own setting, and a panel opened again answers one click once.
    for (std::size_t i = 0; i < CreditsContent::LINK_COUNT; ++i)
    {
        Preferences().SetString(CreditsContent::LINK_PREFERENCES[i],
                                "https://example.org/" + std::to_string(i));
    }
    Open();
    UiStackManager::Pop(MAIN);
    Step();
    Credits& again = Open();
    opened.clear();
    for (std::size_t i = 0; i < CreditsContent::LINK_COUNT; ++i)
    {
        again.Content()->Link(i)->OnClick().Raise();
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/0", "https://example.org/1",
                                                "https://example.org/2", "https://example.org/3",
                                                "https://example.org/4"}));
}

TEST_F(CreditsTest, ClosingLeavesNoShadeOrBarAndAScreenOnTopHidesOnlyTheBar)
{
    Credits& credits = Open();
    OkCancelBottomBar* bar = credits.Bar.Get();
    ShadeView* shade = credits.Shade.Get();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(shade, nullptr);
    ASSERT_NE(bar->CancelButton(), nullptr);
    EXPECT_FALSE(bar->OkButton()->Object().IsActiveInHierarchy()) << "a back button only";

    credits.OnLoseFocus();
    EXPECT_EQ(bar->Object().GetTransform().LocalScale().x, 0.0f);
    EXPECT_EQ(credits.Object().GetTransform().LocalScale().x, 1.0f);
    credits.OnGainFocus();
    EXPECT_EQ(bar->Object().GetTransform().LocalScale().x, 1.0f);

    // The back button pops the panel.
    bar->CancelButton()->OnClick().Raise();
    Run(1.0);
    EXPECT_EQ(UiStackManager::Peek(MAIN), nullptr);
    EXPECT_FALSE(credits.Object().IsActiveInHierarchy());
    EXPECT_EQ(credits.Bar.Get(), nullptr);
    EXPECT_EQ(credits.Shade.Get(), nullptr);
    EXPECT_TRUE(Sounding(Sounds::NOTES_CLOSE));

    // A second close finds nothing to dismiss, and still sounds and stays closed.
    Sounds().Audio().Update(5.0);
    ASSERT_FALSE(Sounding(Sounds::NOTES_CLOSE));
    credits.Dismiss();
    EXPECT_TRUE(Sounding(Sounds::NOTES_CLOSE));
    EXPECT_FALSE(credits.Object().IsActiveInHierarchy());
}

TEST_F(CreditsTest, EscapeClosesThePanel)
{
    Credits& credits = Open();
    Tap(engine::KeyCode::Escape);
    Run(1.0);
    EXPECT_EQ(UiStackManager::Peek(MAIN), nullptr);
    EXPECT_FALSE(credits.Object().IsActiveInHierarchy());
}

TEST_F(CreditsTest, TheHeadingsAreTheLanguagesAndEveryLabelFitsInEveryLanguage)
{
    for (std::size_t i = 0; i < CreditsContent::LINK_COUNT; ++i)
    {
        Preferences().SetString(CreditsContent::LINK_PREFERENCES[i], "https://example.org/");
    }
    for (const Languages::Language* language : Languages::AllLanguages())
    {
        SCOPED_TRACE(language->Id);
        ASSERT_TRUE(UseLanguageTextsAndFonts(GetEngine(), language->Id));
        Credits& credits = Open();
        EXPECT_EQ(credits.Content()->Heading(0)->Text(),
                  TextCase::ToUpper(StringResource::Misc::ProducedBy));
        EXPECT_EQ(credits.Content()->Heading(6)->Text(),
                  TextCase::ToUpper(StringResource::Misc::BuiltWith));
        EXPECT_EQ(OverflowingLabels(LabelsUnder(credits.Object())), std::vector<std::string>{});
        UiStackManager::Pop(MAIN);
        Step();
    }
    ASSERT_TRUE(UseLanguageTextsAndFonts(GetEngine(), Languages::English().Id));
}

} // namespace
} // namespace game::testing
