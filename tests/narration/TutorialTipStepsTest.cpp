#include "core/KeyboardManager.h"
#include "core/StackableUi.h"
#include "core/Stat.h"
#include "core/Timeline.h"
#include "core/Tutorial.h"
#include "core/UiStackManager.h"
#include "core/View.h"
#include "core/ViewLocator.h"
#include "effects/tips/TipWatcher.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/text/RichTextLabel.h"
#include "model/Monster.h"
#include "narration/tutorial/TutorialMessageView.h"
#include "narration/tutorial/Tutorials.h"
#include "narration/tutorial/UnmaskFocuser.h"
#include "presenters/TutorialStarter.h"
#include "profile/SaveData.h"
#include "tests/narration/TutorialFixture.h"
#include "tests/support/RunFixture.h"
#include "text/strings/Tutorial.h"
#include "ui/chrome/OkCancelBottomBar.h"
#include "ui/heroes/ConfirmHeroScreen.h"
#include "ui/heroes/SelectHeroScene.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

class TutorialTipStepsTest : public TutorialFixture
{
protected:
    void SetUp() override
    {
        TutorialFixture::SetUp();
        TutorialInstaller::Install();
    }
    void TearDown() override
    {
        TutorialStarter::Slot::Install(nullptr);
        TutorialFixture::TearDown();
    }

    // Closes the current step with its OK bar once the bar has slid in; false when there is
    // no step to close.
    bool CloseStep()
    {
        Settle(0.6);
        const std::shared_ptr<Tutorial> step = Dungeon().CurrentTutorial;
        if (step == nullptr || step->IsHandled())
        {
            return false;
        }
        EXPECT_TRUE(ClickOk(*step));
        Settle(0.1);
        return true;
    }

    static int SpotlightsIn(engine::SceneObject& object)
    {
        if (!object.IsActiveSelf())
        {
            return 0;
        }
        int shown = object.GetComponent<UnmaskFocuser>() != nullptr ? 1 : 0;
        for (engine::SceneObject* child : object.Children())
        {
            shown += child != nullptr ? SpotlightsIn(*child) : 0;
        }
        return shown;
    }

    int SpotlightsShown()
    {
        // Spotlights stay under the main interface, beside whatever they point at.
        return SpotlightsIn(*directory->MainUi);
    }
};

TEST_F(TutorialTipStepsTest, EachTipMarksItselfSeenWhenTheStepThatCarriesItIsClosed)
{
    struct Case
    {
        OneTimeTip tip;
        int steps;
        // How many of its steps are closed when the flag is first set.
        int seenAfter;
    };
    const Case cases[] = {
        {OneTimeTip::ReplaceTile, 2, 2},
        {OneTimeTip::VavivoviFlee, 2, 2},
        {OneTimeTip::Regeneration, 2, 2},
        {OneTimeTip::Corrupted, 2, 2},
        {OneTimeTip::Poisoned, 2, 2},
        {OneTimeTip::Marked, 1, 1},
        {OneTimeTip::Bleed, 1, 1},
        {OneTimeTip::TagTeam, 1, 1},
        {OneTimeTip::CompanionLeveling, 1, 1},
        {OneTimeTip::Traps, 3, 1},
        {OneTimeTip::Push, 2, 1},
        {OneTimeTip::BasicCompanion, 1, 1},
        {OneTimeTip::Burned, 1, 1},
        {OneTimeTip::Frozen, 1, 1},
        {OneTimeTip::Piercing, 1, 1},
        {OneTimeTip::Quick, 1, 1},
        {OneTimeTip::Parry, 2, 2},
        {OneTimeTip::Stunned, 1, 1},
        {OneTimeTip::ArmoredUnit, 1, 1},
        {OneTimeTip::FirstDeath, 2, 1},
        {OneTimeTip::Prestige, 3, 0},
    };
    auto subject = MakeTile<Monster>("Goblin");
    subject->Hp = std::make_unique<Stat>(3);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.tip));
        bool* seen = TipWatcher::SeenFlag(Profile(), c.tip);
        ASSERT_NE(seen, nullptr);
        *seen = false;
        TutorialStarter::Get().BeginTip(c.tip, subject.get());
        ASSERT_NE(Dungeon().CurrentTutorial, nullptr);
        int closed = 0;
        do
        {
            EXPECT_EQ(*seen, closed >= c.seenAfter) << "after " << closed << " closed";
        } while (CloseStep() && ++closed < 10);
        EXPECT_EQ(closed, c.steps);
        EXPECT_TRUE(*seen);
        EXPECT_EQ(Dungeon().CurrentTutorial, nullptr);
        EXPECT_EQ(Timeline::Instance().QueuedEventCount(), 0);
        EXPECT_EQ(UiStackManager::GetDepth(UiStackManager::TUTORIAL_CHANNEL), 0);
    }
}

TEST_F(TutorialTipStepsTest, ATipWhoseSubjectHasNoViewShowsItsTextAloneAndStillCloses)
{
    // The monster was never drawn: nothing to point at.
    auto unseen = MakeTile<Monster>("Goblin");
    unseen->Hp = std::make_unique<Stat>(3);
    TutorialStarter::Get().BeginTip(OneTimeTip::Burned, unseen.get());
    Settle();
    ASSERT_NE(TutorialMessageView::Instance(), nullptr);
    EXPECT_TRUE(TutorialMessageView::Instance()->Object().IsActiveSelf());
    EXPECT_EQ(SpotlightsShown(), 0);
    EXPECT_TRUE(CloseStep());
    EXPECT_TRUE(Profile().HasSeenBurnTutorial);
    EXPECT_EQ(Dungeon().CurrentTutorial, nullptr);
}

TEST_F(TutorialTipStepsTest, ATipWhoseSubjectIsDrawnPutsTheSpotlightOnItUntilClosed)
{
    auto drawn = MakeTile<Monster>("Goblin");
    drawn->Hp = std::make_unique<Stat>(3);
    engine::SceneObject& object = GetEngine().Scenes().CreateObject("goblin", *directory->MainUi);
    auto& view = object.AddComponent<View>();
    view.Attach(drawn.get());
    TutorialStarter::Get().BeginTip(OneTimeTip::Frozen, drawn.get());
    Settle();
    EXPECT_EQ(SpotlightsShown(), 1);
    EXPECT_TRUE(CloseStep());
    Settle();
    EXPECT_EQ(SpotlightsShown(), 0);
    view.Detach();
}

TEST_F(TutorialTipStepsTest, ThePrestigeTipHidesTheConfirmationBarUntilItsLastStepIsClosed)
{
    engine::SceneManager& scenes = GetEngine().Scenes();
    auto* screen = ConfirmHeroScreen::BuildTemplate(scenes).GetComponent<ConfirmHeroScreen>();
    ASSERT_NE(screen, nullptr);
    engine::SceneObject& card = scenes.CreateObject("Card");
    card.AddComponent<SelectHeroBehavior>();
    Profile().HasCompletedMainTutorial = true;
    Profile().HeroToCurrentPrestigeMap[HeroClass::priest] = 1;

    // The screen begins the tip itself for a hero with a prestige level.
    screen->WithCard(card, HeroClass::priest);
    Settle();
    ASSERT_NE(Dungeon().CurrentTutorial, nullptr);
    EXPECT_EQ(Dungeon().CurrentTutorial->Text, StringResource::Tutorial::Prestige);
    EXPECT_TRUE(Profile().HasSeenPrestigeTutorial);
    ASSERT_NE(screen->BottomBar(), nullptr);
    const engine::SceneObject& bar = screen->BottomBar()->Object();
    EXPECT_EQ(SpotlightsShown(), 1);
    EXPECT_FLOAT_EQ(bar.GetTransform().LocalScale().x, 0.0f);
    EXPECT_TRUE(CloseStep());
    EXPECT_TRUE(CloseStep());
    EXPECT_FLOAT_EQ(bar.GetTransform().LocalScale().x, 0.0f);
    EXPECT_TRUE(CloseStep());
    EXPECT_FLOAT_EQ(bar.GetTransform().LocalScale().x, 1.0f);
    Settle();
    EXPECT_EQ(SpotlightsShown(), 0);

    // Seen once: the next visit begins nothing.
    UiStackManager::DismissAll(UiStackManager::MAIN_UI_CHANNEL);
    screen->WithCard(card, HeroClass::priest);
    Settle();
    EXPECT_EQ(Dungeon().CurrentTutorial, nullptr);
    UiStackManager::DismissAll(UiStackManager::MAIN_UI_CHANNEL);
}

// A screen on "main" that is not the hero confirmation: a note over it, say.
class NoteScreen final : public StackableUi
{
public:
    void OnDismiss() override {}
    void OnGainFocus() override {}
    void OnLoseFocus() override {}
    bool IsDismissable() override { return false; }
    bool PopAutomaticallyOnDismiss() override { return false; }
    engine::SceneObject* GetGameObject() override { return nullptr; }
    void OnKeyPress(engine::KeyCode) override {}
};

TEST_F(TutorialTipStepsTest, ThePrestigeTipOverAnotherScreenShowsItsTextAloneAndHidesNoBar)
{
    NoteScreen note;
    UiStackManager::Push(UiStackManager::MAIN_UI_CHANNEL, &note);
    TutorialStarter::Get().BeginTip(OneTimeTip::Prestige, nullptr);
    Settle();
    ASSERT_NE(Dungeon().CurrentTutorial, nullptr);
    EXPECT_TRUE(TutorialMessageView::Instance()->Object().IsActiveSelf());
    EXPECT_EQ(SpotlightsShown(), 0);
    for (int step = 0; step < 3; ++step)
    {
        EXPECT_TRUE(CloseStep());
    }
    EXPECT_EQ(Dungeon().CurrentTutorial, nullptr);
    EXPECT_EQ(UiStackManager::Peek(UiStackManager::MAIN_UI_CHANNEL), &note);
    UiStackManager::Remove(UiStackManager::MAIN_UI_CHANNEL, &note);
}

TEST_F(TutorialTipStepsTest, TheShopTipBetweenDungeonsIsTheRunsStepUntilClosed)
{
    CurrentRun::ClearDungeonState();
    TutorialStarter::Get().ShowShopTip();
    const std::shared_ptr<Tutorial> shop = CurrentRun::Instance().CurrentTutorial;
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(TutorialMessageView::Instance(), nullptr);
    EXPECT_EQ(TutorialMessageView::Instance()->Body()->Text(), StringResource::Tutorial::Shop);
    Settle();
    ASSERT_TRUE(ClickOk(*shop));
    Settle();
    EXPECT_TRUE(shop->IsHandled());
    EXPECT_EQ(CurrentRun::Instance().CurrentTutorial, nullptr);
    EXPECT_FALSE(TutorialMessageView::Instance()->Object().IsActiveSelf());
    EXPECT_EQ(Timeline::Instance().QueuedEventCount(), 0);
    EXPECT_TRUE(KeyboardManager::Instance().IsCancelEnabled);
}

} // namespace
} // namespace game::testing
