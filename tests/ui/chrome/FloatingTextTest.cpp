#include "core/ViewLocator.h"
#include "engine/SceneObject.h"
#include "engine/render/CanvasGroup.h"
#include "engine/text/TextGraphic.h"
#include "tests/ui/chrome/ChromeFixture.h"
#include "ui/chrome/FloatingTextPresenter.h"
#include "ui/chrome/GameScene.h"
#include "ui/chrome/ScrollingTextView.h"

#include <gtest/gtest.h>

namespace game
{
namespace
{

class FloatingTextTest : public testing::ChromeFixture
{
protected:
    // The floating words now in the in-dungeon interface layer.
    std::vector<ScrollingTextView*> Words()
    {
        std::vector<ScrollingTextView*> words;
        for (engine::SceneObject* child : Directory().MainUi->Children())
        {
            if (auto* word = child->GetComponent<ScrollingTextView>();
                word != nullptr && child->IsActiveSelf())
            {
                words.push_back(word);
            }
        }
        return words;
    }
};

TEST_F(FloatingTextTest, AWordWaitsOutAPauseThenRisesFadesAndIsFreed)
{
    SetTimeScale(0.0);
    ScrollingTextView* word = ScrollingTextView::Create("PARRY!", {0.0f, 100.0f, 0.0f});
    ASSERT_NE(word, nullptr);
    RunReal(1.0);
    EXPECT_FLOAT_EQ(word->Object().GetTransform().Position().y, 100.0f);
    EXPECT_FLOAT_EQ(word->Group()->Alpha(), 1.0f);
    SetTimeScale(1.0);
    RunReal(0.75);
    EXPECT_GT(word->Object().GetTransform().Position().y, 100.0f);
    EXPECT_LT(word->Group()->Alpha(), 1.0f);
    RunReal(0.85);
    EXPECT_FLOAT_EQ(word->Object().GetTransform().Position().y, 100.0f + ScrollingTextView::RISE);
    EXPECT_FALSE(word->Object().IsActiveSelf());

    ScrollingTextView* reused = ScrollingTextView::Create({0.0f, 0.0f, 0.0f}, *Directory().MainUi);
    ASSERT_EQ(reused, word);
    EXPECT_FLOAT_EQ(reused->Group()->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(reused->Text()->FontSize(), ScrollingTextView::DEFAULT_FONT_SIZE);
    EXPECT_EQ(reused->Object().Parent(), Directory().MainUi.Get());
}

TEST_F(FloatingTextTest, AWordOfAFightRisesFromTheBoardOverTheTiles)
{
    FloatingTextPresenter presenter;
    presenter.ShowScrollingText("RUN!");
    presenter.ShowScrollingText("");
    const std::vector<ScrollingTextView*> words = Words();
    ASSERT_EQ(words.size(), 1u) << "an empty word shows nothing";
    EXPECT_EQ(words.front()->Text()->Text(), "RUN!");
    EXPECT_FLOAT_EQ(words.front()->Object().GetTransform().Position().y, GameScene::BOX_CENTRE.y);
}

class FloatingTextWithoutTemplateTest : public testing::ChromeFixture
{
protected:
    void SetUp() override
    {
        _missing = {"scrolling-text"};
        ChromeFixture::SetUp();
    }
};

TEST_F(FloatingTextWithoutTemplateTest, NamesTheMissingTemplateAndShowsNothing)
{
    FloatingTextPresenter presenter;
    presenter.ShowScrollingText("RUN!");
    EXPECT_TRUE(LoggedErrorContaining("\"scrolling-text\""));
    EXPECT_EQ(Directory().MainUi->ChildCount(), 0u);
}

} // namespace
} // namespace game
