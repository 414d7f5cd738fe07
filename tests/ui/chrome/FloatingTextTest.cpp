#include "core/View.h"
#include "core/ViewLocator.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/CanvasGroup.h"
#include "engine/text/TextGraphic.h"
#include "model/Monster.h"
#include "tests/ui/chrome/ChromeFixture.h"
#include "ui/art/ArtPalette.h"
#include "ui/behaviours/CombatText.h"
#include "ui/chrome/FloatingTextPresenter.h"
#include "ui/chrome/GameScene.h"
#include "ui/chrome/ScrollingTextView.h"

#include <gtest/gtest.h>
#include <optional>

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

TEST_F(FloatingTextTest, ANumberPopsOverItsUnitInItsColourAndAUnitWithoutAViewShowsNone)
{
    FloatingTextPresenter presenter;
    Monster unseen;
    presenter.ShowNumber(unseen, CombatTextPresenter::Kind::Damage, "-3", std::nullopt);
    EXPECT_EQ(Directory().MainUi->ChildCount(), 0u);

    Monster monster;
    engine::SceneObject& view =
        GetEngine().Scenes().CreateObject("monster-view", *Directory().BoxCell(4));
    view.AddComponent<View>().Attach(&monster);
    struct Case
    {
        const char* name;
        CombatTextPresenter::Kind kind;
        std::optional<engine::Color> color;
        engine::Color settles;
    };
    const engine::Color blue{0.2f, 0.4f, 1.0f, 1.0f};
    const Case cases[] = {
        {"damage", CombatTextPresenter::Kind::Damage, std::nullopt, ArtPalette::BONE},
        {"healing", CombatTextPresenter::Kind::Heal, std::nullopt, ArtPalette::POISON},
        {"a colour of its own", CombatTextPresenter::Kind::Heal, blue, blue},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        presenter.ShowNumber(monster, c.kind, "5", c.color);
        engine::SceneObject* last = Directory().MainUi->Children().back();
        auto* number = last->GetComponent<CombatText>();
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->TargetColor(), c.settles);
        EXPECT_GT(last->GetTransform().Position().y, view.GetTransform().Position().y);
    }
}

TEST_F(FloatingTextTest, ATemplateObjectWithTheBehaviourRisesFadesAndLetsItGo)
{
    engine::SceneObject& object = GetEngine().Scenes().CreateObject("label", *Directory().MainUi);
    auto& group = object.AddComponent<engine::CanvasGroup>();
    object.AddComponent<ScrollingTextBehavior>();
    RunReal(0.8);
    EXPECT_GT(object.GetTransform().Position().y, 0.0f);
    EXPECT_LT(group.Alpha(), 1.0f);
    RunReal(0.8);
    EXPECT_FALSE(object.IsActiveSelf());
    EXPECT_NE(object.GetComponent<ScrollingTextBehavior>(), nullptr) << "it lingers a second";
    RunReal(1.2);
    EXPECT_EQ(object.GetComponent<ScrollingTextBehavior>(), nullptr);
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
