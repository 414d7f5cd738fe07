#include "ui/meta/PageDialog.h"

#include "audio/Sounds.h"
#include "core/CoroutineHandler.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/text/TextLabel.h"
#include "presenters/RunEndScreens.h"
#include "presenters/headless/HeadlessRunEndScreens.h"
#include "tests/meta/PageDialogFixture.h"
#include "tests/support/BattleRecorders.h"
#include "tests/support/TextFit.h"
#include "text/Languages.h"
#include "text/TextCase.h"
#include "text/strings/Misc.h"
#include "text/strings/Victory.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

class PageDialogTest : public MetaPagesFixture
{
protected:
    static StandaloneDialog& Dialog()
    {
        StandaloneDialog* dialog = StandaloneDialog::Instance();
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    static void Click() { Dialog().OnPointerClick({}); }
    static bool IsShown() { return Dialog().Object().IsActiveInHierarchy(); }
    static std::string Page() { return Dialog().DialogText->Text(); }

    const std::string& line1 = Sounds::Velkin::VO_GAME_ENDING_02;
    const std::string& line2 = Sounds::Velkin::VO_GAME_ENDING_03;
};

TEST_F(PageDialogTest, OnePageClosesOnTheFirstClickAndPlaysNoLine)
{
    StandaloneDialog::Show("VELKIN", "Only page");
    ASSERT_TRUE(IsShown());
    EXPECT_TRUE(Dialog().IsBlocking);
    EXPECT_EQ(Dialog().SpeakerName->Text(), "VELKIN");
    EXPECT_EQ(Page(), "Only page");
    EXPECT_FALSE(Dialog().CurrentVoice());
    EXPECT_FALSE(Sounding(line1));

    Click();
    EXPECT_FALSE(IsShown());
    EXPECT_FALSE(Dialog().IsBlocking);
    EXPECT_TRUE(Sounding(Sounds::SHOP_ITEM_SCROLL)) << "the page turns with its sound";
}

TEST_F(PageDialogTest, AClickCutsThePagesLineAndTheNextPageSpeaksItsOwnAsItsTextFadesIn)
{
    StandaloneDialog::Show("VELKIN", {"First", "Second"}, {line1, line2});
    EXPECT_TRUE(Sounding(line1));
    EXPECT_FALSE(Sounding(line2));
    Run(1.0);
    Sounds().Audio().Update(1.0);
    ASSERT_TRUE(Sounding(line1)) << "the line is still being spoken";
    EXPECT_FLOAT_EQ(Dialog().DialogText->GetColor().a, 1.0f);

    Click();
    EXPECT_FALSE(Sounding(line1)) << "cut at once, not faded";
    EXPECT_TRUE(Sounding(line2));
    EXPECT_EQ(Page(), "Second");
    EXPECT_TRUE(IsShown());
    EXPECT_TRUE(Dialog().IsBlocking);
    EXPECT_FLOAT_EQ(Dialog().DialogText->GetColor().a, 0.0f);
    Run(StandaloneDialog::FADE_SECONDS + 0.1, 0.05);
    EXPECT_FLOAT_EQ(Dialog().DialogText->GetColor().a, 1.0f);

    Click();
    EXPECT_FALSE(Sounding(line2));
    EXPECT_FALSE(IsShown());
}

TEST_F(PageDialogTest, APageWithoutAVoicePathIsReadInSilence)
{
    struct Case
    {
        const char* what;
        std::vector<std::string> voices;
        // Which page speaks which probed line; empty for none.
        std::vector<std::string> heard;
    };
    const std::vector<Case> cases = {
        {"no paths at all", {}, {"", "", ""}},
        {"fewer paths than pages", {line1}, {line1, "", ""}},
        {"an empty path between two", {line1, "", line2}, {line1, "", line2}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        StandaloneDialog::Show("VELKIN", {"a", "b", "c"}, c.voices);
        for (std::size_t page = 0; page < c.heard.size(); ++page)
        {
            SCOPED_TRACE(page);
            ASSERT_TRUE(IsShown());
            EXPECT_EQ(static_cast<bool>(Dialog().CurrentVoice()), !c.heard[page].empty());
            EXPECT_EQ(Sounding(line1), c.heard[page] == line1);
            EXPECT_EQ(Sounding(line2), c.heard[page] == line2);
            Click();
        }
        EXPECT_FALSE(IsShown());
        EXPECT_FALSE(Dialog().IsBlocking);
    }
}

TEST_F(PageDialogTest, NoPagesShowNothingAndWaitForNothing)
{
    bool ended = false;
    CoroutineHandler::Instance().StartRoutine(
        [](bool& done) -> engine::Routine
        {
            co_await StandaloneDialog::StartShow("VELKIN", {}, {});
            done = true;
        }(ended));
    Step();
    EXPECT_TRUE(ended);
    EXPECT_FALSE(IsShown());
}

// The run's end as drawn before the page dialog came: the dialog stays headless there.
class EndScreens final : public HeadlessRunEndScreens
{
public:
    void ShowEndOfRun(GameState& /*run*/, bool /*prestigeUnlocked*/) override { ++endScreens; }
    void ShowTea() override { ++teas; }
    int endScreens = 0;
    int teas = 0;
};

TEST_F(PageDialogTest, TheRunsEndTellsItsMonologuesHereAndEndsOnlyAfterTheLastPagesClick)
{
    auto drawn = std::make_unique<EndScreens>();
    EndScreens* before = drawn.get();
    RunEndScreens::Slot::Install(std::move(drawn));
    PageDialogs::Install();

    const std::vector<std::string> pages = {StringResource::Victory::VICTORY1,
                                            StringResource::Victory::VODUVAVO_UTTERED};
    const std::vector<std::string> voices = {line1, line2};
    bool ended = false;
    CoroutineHandler::Instance().StartRoutine(
        [](const std::vector<std::string>& texts, const std::vector<std::string>& lines,
           bool& done) -> engine::Routine
        {
            co_await RunEndScreens::Get().Dialog(texts, lines);
            done = true;
        }(pages, voices, ended));
    Step();
    ASSERT_TRUE(IsShown());
    EXPECT_EQ(Dialog().SpeakerName->Text(), TextCase::ToUpper(StringResource::Misc::Velkin));
    EXPECT_EQ(Page(), pages[0]);
    EXPECT_TRUE(Sounding(line1));
    Run(3.0);
    EXPECT_FALSE(ended) << "the monologue waits for the player";

    Click();
    Step();
    EXPECT_FALSE(ended);
    EXPECT_EQ(Page(), pages[1]);
    Click();
    Step();
    EXPECT_TRUE(ended);

    // The rest of the run's end is still drawn by the screens installed before.
    RunEndScreens::Get().ShowTea();
    EXPECT_EQ(before->teas, 1);
    PageDialogs::Uninstall();
    EXPECT_EQ(&RunEndScreens::Get(), before);
    RunEndScreens::Slot::Install(nullptr);
}

TEST_F(PageDialogTest, TheVictoryPagesFitThePanelInEveryLanguage)
{
    for (const Languages::Language* language : Languages::AllLanguages())
    {
        SCOPED_TRACE(language->Id);
        ASSERT_TRUE(UseLanguageTextsAndFonts(GetEngine(), language->Id));
        using V = StringResource::Victory;
        for (const std::string* page : {&V::VICTORY0, &V::VICTORY1, &V::VODUVAVO_UTTERED,
                                        &V::VICTORY2, &V::VICTORY3, &V::VICTORY4, &V::DRINK_TEA})
        {
            StandaloneDialog::Show(TextCase::ToUpper(StringResource::Misc::Velkin), *page);
            EXPECT_EQ(OverflowingLabels(LabelsUnder(Dialog().Object())),
                      std::vector<std::string>{});
            Click();
        }
    }
    ASSERT_TRUE(UseLanguageTextsAndFonts(GetEngine(), Languages::English().Id));
}

} // namespace
} // namespace game::testing
