#include "core/KeyboardManager.h"
#include "core/StackableUi.h"
#include "core/Stat.h"
#include "core/Timeline.h"
#include "core/UiStackManager.h"
#include "core/View.h"
#include "core/ViewLocator.h"
#include "effects/tips/TipWatcher.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/text/RichTextLabel.h"
#include "model/Monster.h"
#include "narration/Tutorial.h"
#include "narration/tutorial/TutorialMessageView.h"
#include "narration/tutorial/Tutorials.h"
#include "narration/tutorial/UnmaskFocuser.h"
#include "presenters/TutorialStarter.h"
#include "profile/SaveData.h"
#include "tests/narration/TutorialFixture.h"
#include "tests/support/RunFixture.h"
#include "text/strings/Tutorial.h"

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

// A screen on "main" that only has a name, as the hero confirmation or a note over it.
class NamedScreen final : public StackableUi
{
public:
    explicit NamedScreen(engine::SceneObject& object) : _object(&object) {}
    void OnDismiss() override {}
    void OnGainFocus() override {}
    void OnLoseFocus() override {}
    bool IsDismissable() override { return false; }
    bool PopAutomaticallyOnDismiss() override { return false; }
    engine::SceneObject* GetGameObject() override { return _object; }
    void OnKeyPress(engine::KeyCode) override {}

private:
    engine::SceneObject* _object;
};

TEST_F(TutorialTipStepsTest, ThePrestigeTipHidesTheConfirmationBarOnlyOverTheHeroConfirmation)
{
    struct Case
    {
        const char* screenName;
        bool pointsAtConfirmation;
    };
    for (const Case& c :
         {Case{Tutorials::HERO_CONFIRMATION_OBJECT, true}, Case{"reward-notes", false}})
    {
        SCOPED_TRACE(c.screenName);
        engine::SceneManager& scenes = GetEngine().Scenes();
        engine::SceneObject& screen = scenes.CreateObject(c.screenName, *directory->MainUi);
        scenes.CreateObject(Tutorials::NEW_GAME_DESCRIPTION_OBJECT, screen);
        engine::SceneObject& bar = scenes.CreateObject(Tutorials::BOTTOM_BAR_OBJECT, screen);
        NamedScreen top(screen);
        UiStackManager::Push(UiStackManager::MAIN_UI_CHANNEL, &top);
        UiStackManager::SetFocusChannel(UiStackManager::MAIN_UI_CHANNEL);
        Profile().HasSeenPrestigeTutorial = false;

        TutorialStarter::Get().BeginTip(OneTimeTip::Prestige, nullptr);
        Settle();
        EXPECT_TRUE(Profile().HasSeenPrestigeTutorial);
        EXPECT_EQ(SpotlightsShown(), c.pointsAtConfirmation ? 1 : 0);
        EXPECT_FLOAT_EQ(bar.GetTransform().LocalScale().x, c.pointsAtConfirmation ? 0.0f : 1.0f);
        EXPECT_TRUE(CloseStep());
        EXPECT_TRUE(CloseStep());
        EXPECT_FLOAT_EQ(bar.GetTransform().LocalScale().x, c.pointsAtConfirmation ? 0.0f : 1.0f);
        EXPECT_TRUE(CloseStep());
        EXPECT_FLOAT_EQ(bar.GetTransform().LocalScale().x, 1.0f);
        Settle();
        EXPECT_EQ(SpotlightsShown(), 0);
        UiStackManager::Remove(UiStackManager::MAIN_UI_CHANNEL, &top);
        screen.SetActive(false);
    }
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
