#include "ui/chrome/ErrorMessageView.h"

#include "core/ViewLocator.h"
#include "engine/SceneObject.h"
#include "engine/render/CanvasGroup.h"
#include "engine/text/TextGraphic.h"
#include "presenters/ToastPresenter.h"
#include "tests/ui/chrome/ChromeFixture.h"
#include "ui/chrome/ErrorMessagePresenter.h"

#include <gtest/gtest.h>
#include <optional>

namespace game
{
namespace
{

class ErrorMessageViewTest : public testing::ChromeFixture
{
protected:
    void SetUp() override
    {
        ChromeFixture::SetUp();
        SetTimeScale(0.0);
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
