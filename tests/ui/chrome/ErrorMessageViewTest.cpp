#include "ui/chrome/ErrorMessageView.h"

#include "core/ViewLocator.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/render/CanvasGroup.h"
#include "engine/text/TextGraphic.h"
#include "presenters/ToastPresenter.h"
#include "tests/support/TextFit.h"
#include "tests/ui/chrome/ChromeFixture.h"
#include "text/Languages.h"
#include "text/StringResource.h"
#include "ui/chrome/ErrorMessagePresenter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace game
{
namespace
{

using testing::LabelsUnder;
using testing::OverflowingLabels;
using testing::UseLanguageTextsAndFonts;

class ErrorMessageViewTest : public testing::ChromeFixture
{
protected:
    void SetUp() override
    {
        ChromeFixture::SetUp();
        SetTimeScale(0.0);
    }

    void TearDown() override
    {
        // A test that changed the language leaves the English it found.
        UseLanguageTextsAndFonts(GetEngine(), Languages::English().Id);
        ChromeFixture::TearDown();
    }

    std::size_t CanvasChildren() { return Directory().UiSpaceCanvasObject()->ChildCount(); }
};

TEST_F(ErrorMessageViewTest, FadesInStaysAndLeavesWhileTheGameIsPaused)
{
    ErrorMessageView* toast = ErrorMessageView::Create();
    ASSERT_NE(toast, nullptr);
    toast->Show("Not enough gems!", std::nullopt, 2.0, true);
    EXPECT_EQ(toast->Object().Parent(), Directory().UiSpaceCanvasObject());
    EXPECT_EQ(toast->Message()->Text(), "Not enough gems!");
    EXPECT_EQ(toast->Group()->Alpha(), 0.0f);
    RunReal(0.3);
    EXPECT_EQ(toast->Group()->Alpha(), 1.0f);
    RunReal(1.8);
    EXPECT_EQ(toast->Group()->Alpha(), 1.0f) << "stays its whole duration";
    EXPECT_TRUE(toast->Object().IsActiveSelf());
    RunReal(0.4);
    EXPECT_FALSE(toast->Object().IsActiveSelf());
}

TEST_F(ErrorMessageViewTest, TwoRefusalsShowTwoToastsTheLaterOnTop)
{
    ErrorMessageView* first = ErrorMessageView::Create();
    ASSERT_NE(first, nullptr);
    first->Show("first", std::nullopt, 2.0, true);
    ErrorMessageView* second = ErrorMessageView::Create();
    ASSERT_NE(second, nullptr);
    second->Show("second", std::nullopt, 2.0, true);
    EXPECT_NE(first, second) << "a toast still showing is not reused";
    EXPECT_GT(second->Object().SiblingIndex(), first->Object().SiblingIndex());
    EXPECT_EQ(second->Object().SiblingIndex() + 1, CanvasChildren());
}

TEST_F(ErrorMessageViewTest, ANoticeKeepsItsColourAndARefusalIsRed)
{
    ErrorMessageView* notice = ErrorMessageView::Create();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->Message()->GetColor().r, ErrorMessageView::ERROR_COLOR.r);
    notice->Show("Saved", std::string(), 2.0, false).Color(engine::Color::White());
    EXPECT_EQ(notice->Message()->GetColor().g, 1.0f);
    RunReal(3.0);
    ErrorMessageView* reused = ErrorMessageView::Create();
    ASSERT_EQ(reused, notice);
    EXPECT_EQ(reused->Message()->GetColor().g, ErrorMessageView::ERROR_COLOR.g) << "red again";
}

TEST_F(ErrorMessageViewTest, TheDrawnPresenterShowsNoEmptyToast)
{
    const std::size_t before = CanvasChildren();
    ErrorMessagePresenter presenter;
    presenter.ShowError("", 2.0);
    EXPECT_EQ(CanvasChildren(), before);
    presenter.ShowError("Your belt is full!", 2.0);
    EXPECT_EQ(CanvasChildren(), before + 1);
}

// Every refusal and notice a toast shows, in every language with its own fonts, fits the toast:
// set smaller down to the toast's floor where it must, never out of the frame. A message longer
// than any text of the game still stays inside.
TEST_F(ErrorMessageViewTest, EveryMessageFitsItsToastInEveryLanguage)
{
    GetEngine().GetScreen().SetSize(1280, 720);
    std::string flood;
    for (int copy = 0; copy < 30; ++copy)
    {
        flood += "Not enough room in inventory to acquire both the tile and the bonus copy. ";
    }
    for (const Languages::Language* language : Languages::AllLanguages())
    {
        SCOPED_TRACE(language->Id);
        ASSERT_TRUE(UseLanguageTextsAndFonts(GetEngine(), language->Id));
        std::vector<std::string> messages{language->RestartMessage};
        for (const TextClass& textClass : StringResource::Classes())
        {
            if (textClass.name == "Errors")
            {
                for (const TextEntry& entry : textClass.texts)
                {
                    messages.push_back(*entry.value);
                }
            }
        }
        ASSERT_GT(messages.size(), 1u);
        for (const std::string& message : messages)
        {
            SCOPED_TRACE(message);
            ErrorMessageView* toast = ErrorMessageView::Create();
            ASSERT_NE(toast, nullptr);
            toast->Show(message, std::nullopt, 2.0, true);
            RunReal(0.1);
            EXPECT_THAT(OverflowingLabels(LabelsUnder(toast->Object())), ::testing::IsEmpty());
            EXPECT_GE(toast->Message()->FittedFontSize(), toast->Message()->ShrinkFloor());
            toast->Object().SetActive(false);
        }
    }
    ErrorMessageView* toast = ErrorMessageView::Create();
    ASSERT_NE(toast, nullptr);
    toast->Show(flood, std::nullopt, 2.0, true);
    RunReal(0.1);
    EXPECT_THAT(OverflowingLabels(LabelsUnder(toast->Object())), ::testing::IsEmpty());
}

class ErrorMessageWithoutTemplateTest : public testing::ChromeFixture
{
protected:
    void SetUp() override
    {
        _missing = {"error-message"};
        ChromeFixture::SetUp();
    }
};

TEST_F(ErrorMessageWithoutTemplateTest, NamesTheMissingTemplateAndShowsNothing)
{
    ErrorMessagePresenter presenter;
    presenter.ShowError("Your belt is full!", 2.0);
    EXPECT_TRUE(LoggedErrorContaining("\"error-message\""));
    EXPECT_EQ(ErrorMessageView::Create(), nullptr);
}

} // namespace
} // namespace game
