#include "core/DebounceHelper.h"
#include "core/KeyboardManager.h"
#include "core/Timeline.h"
#include "core/Tutorial.h"
#include "core/UiStackManager.h"
#include "core/ViewLocator.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/RectTransform.h"
#include "engine/text/RichTextLabel.h"
#include "engine/ui/Button.h"
#include "model/GameState.h"
#include "model/Journey.h"
#include "model/SubDungeon.h"
#include "narration/tutorial/TutorialMessageView.h"
#include "narration/tutorial/UnmaskFocuser.h"
#include "tests/narration/TutorialFixture.h"
#include "ui/chrome/OkCancelBottomBar.h"
#include "ui/chrome/ShadeView.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

// A task that completes when it is played, counting its plays.
class CountedTask final : public Task
{
public:
    void Play() override
    {
        ++plays;
        NotifyCompletion();
    }
    int plays = 0;
};

// A task that stays running until the test completes it.
class HeldTask final : public Task
{
public:
    void Play() override { ++plays; }
    int plays = 0;
};

std::shared_ptr<Tutorial> MakeStep(std::string text = {}, bool ok = false)
{
    auto step = std::make_shared<Tutorial>();
    step->Text = std::move(text);
    step->ShowNextButton = ok;
    return step;
}

void Start(std::shared_ptr<Tutorial> first)
{
    Timeline::Instance().QueueAction(std::make_shared<ContinueTutorialTask>(std::move(first)));
}

using TutorialStepTest = TutorialFixture;

TEST_F(TutorialStepTest, EveryTaskAddedWhileAStepIsUpIsReportedToItOnce)
{
    struct Case
    {
        const char* how;
        int expectedReports;
    };
    for (const Case& c : {Case{"queued", 1}, Case{"inserted", 1}, Case{"inserted next", 1}})
    {
        SCOPED_TRACE(c.how);
        auto step = MakeStep();
        auto watched = std::make_shared<CountedTask>();
        int reports = 0;
        step->OnTaskAdded = [&](const std::shared_ptr<Task>& task)
        {
            if (task == watched)
            {
                ++reports;
            }
        };
        Start(step);
        ASSERT_EQ(Dungeon().CurrentTutorial, step);
        const std::string how = c.how;
        if (how == "queued")
        {
            Timeline::Instance().QueueAction(watched);
        }
        else if (how == "inserted")
        {
            Timeline::Instance().InsertAction(watched, 0);
        }
        else
        {
            Timeline::Instance().InsertNextAction(watched);
        }
        EXPECT_EQ(reports, c.expectedReports);
        EXPECT_EQ(watched->plays, 1);
        Dungeon().CurrentTutorial = nullptr;
        Timeline::Instance().ClearQueue();
    }
}

TEST_F(TutorialStepTest, ATaskTheFilterRefusesIsDroppedAndNeverCompletes)
{
    auto step = MakeStep();
    step->AllowTaskFilter = [](const Task& task)
    { return dynamic_cast<const ContinueTutorialTask*>(&task) != nullptr; };
    std::vector<std::string> completed;
    step->OnTaskCompleted = [&](const std::shared_ptr<Task>& task)
    { completed.push_back(task->Name()); };
    Start(step);

    auto refused = std::make_shared<CountedTask>();
    refused->SetName("Refused");
    EXPECT_FALSE(Timeline::Instance().QueueAction(refused));
    EXPECT_EQ(refused->plays, 0);
    EXPECT_EQ(Timeline::Instance().QueuedEventCount(), 0);
    EXPECT_EQ(std::count(completed.begin(), completed.end(), "Refused"), 0);

    // The filter goes with the step: after it continues, the same task plays.
    step->Continue();
    EXPECT_TRUE(Timeline::Instance().QueueAction(refused));
    EXPECT_EQ(refused->plays, 1);
}

TEST_F(TutorialStepTest, ABlockingStepHoldsMainButNotTheOtherChannels)
{
    auto step = MakeStep("Hold on", true);
    step->BlockTaskCompletion = true;
    Start(step);
    auto onMain = std::make_shared<CountedTask>();
    auto elsewhere = std::make_shared<CountedTask>();
    elsewhere->SetChannel("effects");
    Timeline::Instance().QueueAction(onMain);
    Timeline::Instance().QueueAction(elsewhere);
    Settle();
    EXPECT_EQ(onMain->plays, 0);
    EXPECT_EQ(elsewhere->plays, 1);

    step->Continue();
    EXPECT_EQ(onMain->plays, 1);
    EXPECT_EQ(Timeline::Instance().QueuedEventCount(), 0);
    EXPECT_EQ(Dungeon().CurrentTutorial, nullptr);

    // Begun by screen code, a blocking step has nothing to hold and completes nothing.
    auto direct = MakeStep("Direct", true);
    direct->BlockTaskCompletion = true;
    CurrentRun::Instance().CurrentTutorial = direct;
    direct->Begin(nullptr);
    direct->Continue();
    EXPECT_TRUE(direct->IsHandled());
}

TEST_F(TutorialStepTest, OkConfirmKeyAndHookAdvanceTheChainOnce)
{
    enum class Way
    {
        Ok,
        ConfirmKey,
        Hook
    };
    struct Case
    {
        const char* name;
        std::vector<Way> ways;
    };
    const Case cases[] = {
        {"OK, then key and hook", {Way::Ok, Way::ConfirmKey, Way::Hook, Way::Ok}},
        {"key, then OK and hook", {Way::ConfirmKey, Way::Ok, Way::Hook, Way::ConfirmKey}},
        {"hook, then OK and key", {Way::Hook, Way::Ok, Way::ConfirmKey, Way::Hook}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto first = MakeStep("First", true);
        auto second = MakeStep("Second", true);
        first->Next = second;
        int secondBegun = 0;
        second->OnBegin = [&] { ++secondBegun; };
        first->OnTaskAdded = [self = first.get()](const std::shared_ptr<Task>& task)
        {
            if (task->Name() == "Poke")
            {
                self->Continue();
            }
        };
        Start(first);
        Settle();
        ASSERT_EQ(Dungeon().CurrentTutorial, first);
        EXPECT_EQ(UiStackManager::FocusedChannel(), UiStackManager::TUTORIAL_CHANNEL);
        OkCancelBottomBar* bar = first->BottomBar();
        ASSERT_NE(bar, nullptr);
        // "main" is busy, so the advance waits and every way reaches the first step.
        auto busy = std::make_shared<HeldTask>();
        busy->SetChannel("main");
        Timeline::Instance().AppendAction(busy);
        auto poke = std::make_shared<CountedTask>();
        poke->SetName("Poke");
        poke->SetChannel("pokes");
        for (Way way : c.ways)
        {
            switch (way)
            {
            case Way::Ok:
                DebounceHelper::Instance().Forget();
                bar->OkButton()->Invoke();
                break;
            case Way::ConfirmKey:
                PressKey(engine::KeyCode::Return);
                break;
            case Way::Hook:
                Timeline::Instance().QueueAction(poke);
                break;
            }
        }
        EXPECT_TRUE(first->IsHandled());
        EXPECT_EQ(Timeline::Instance().QueuedEventCount<ContinueTutorialTask>("main"), 1);
        busy->NotifyCompletion();
        EXPECT_EQ(Dungeon().CurrentTutorial, second);
        EXPECT_EQ(secondBegun, 1);
        Dungeon().CurrentTutorial = nullptr;
        Timeline::Instance().ClearQueue();
        UiStackManager::DismissAll(UiStackManager::TUTORIAL_CHANNEL);
    }
}

TEST_F(TutorialStepTest, TheConfirmKeyThatClosesAStepDoesNotAlsoActOnTheScreenUnderIt)
{
    auto explain = MakeStep("Explain", true);
    Start(explain);
    Settle();
    ASSERT_EQ(UiStackManager::FocusedChannel(), UiStackManager::TUTORIAL_CHANNEL);

    // One frame: the key goes to the step, and a screen on "main" that polls the confirm key
    // later in the same frame (as the take bar does) must not find the keys its own.
    keyboard.BeginFrame();
    keyboard.Press(engine::KeyCode::Return);
    keyboard.Release(engine::KeyCode::Return);
    ViewLocator::DispatchKeys();
    EXPECT_TRUE(explain->IsHandled());
    EXPECT_TRUE(KeyboardManager::Instance().IsConfirmButtonTapped());
    EXPECT_NE(UiStackManager::FocusedChannel(), UiStackManager::MAIN_UI_CHANNEL);
    keyboard.BeginFrame();

    Settle();
    EXPECT_EQ(UiStackManager::FocusedChannel(), UiStackManager::MAIN_UI_CHANNEL)
        << "the keys are main's again from the next frame";
    EXPECT_EQ(Dungeon().CurrentTutorial, nullptr);
}

TEST_F(TutorialStepTest, TheLastStepClearsTheFilterAndGivesEscapeBack)
{
    auto only = MakeStep("Only", true);
    only->AllowTaskFilter = [](const Task&) { return false; };
    Start(only);
    Settle();
    EXPECT_FALSE(KeyboardManager::Instance().IsCancelEnabled);
    EXPECT_TRUE(Timeline::Instance().AllowTaskFilter != nullptr);
    ASSERT_NE(only->Shade.Get(), nullptr);
    EXPECT_TRUE(only->Shade->Object().IsActiveSelf());

    ASSERT_TRUE(ClickOk(*only));
    Settle();
    EXPECT_EQ(Dungeon().CurrentTutorial, nullptr);
    EXPECT_TRUE(Timeline::Instance().AllowTaskFilter == nullptr);
    EXPECT_TRUE(KeyboardManager::Instance().IsCancelEnabled);
    EXPECT_EQ(UiStackManager::GetDepth(UiStackManager::TUTORIAL_CHANNEL), 0);
    EXPECT_EQ(UiStackManager::FocusedChannel(), UiStackManager::MAIN_UI_CHANNEL);
    EXPECT_FALSE(only->Shade.Get() != nullptr && only->Shade->Object().IsActiveSelf());
    EXPECT_EQ(Timeline::Instance().QueuedEventCount(), 0);
}

TEST_F(TutorialStepTest, AStepWithoutOkLeavesTheKeysOnMainButTheCancelKeyOff)
{
    auto quiet = MakeStep("Tap something");
    Start(quiet);
    EXPECT_EQ(UiStackManager::GetDepth(UiStackManager::TUTORIAL_CHANNEL), 0);
    EXPECT_EQ(UiStackManager::FocusedChannel(), UiStackManager::MAIN_UI_CHANNEL);
    EXPECT_FALSE(KeyboardManager::Instance().IsCancelEnabled);
    EXPECT_EQ(quiet->BottomBar(), nullptr);
    // The confirm key does nothing to a step without its OK bar.
    PressKey(engine::KeyCode::Return);
    EXPECT_FALSE(quiet->IsHandled());
}

TEST_F(TutorialStepTest, TheBoxShowsEachTextAtItsSlotAndAnEmptyTextShowsNone)
{
    struct Case
    {
        MessageSlot slot;
        float y;
    };
    for (const Case& c :
         {Case{MessageSlot::Top, -165.0f}, Case{MessageSlot::Middle, -515.0f},
          Case{MessageSlot::MiddleLow, -820.0f}, Case{static_cast<MessageSlot>(7), -165.0f}})
    {
        SCOPED_TRACE(static_cast<int>(c.slot));
        auto shown = MakeStep("Read me", true);
        shown->Slot = c.slot;
        auto silent = MakeStep();
        shown->Next = silent;
        Start(shown);
        TutorialMessageView* box = TutorialMessageView::Instance();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->Object().IsActiveSelf());
        EXPECT_EQ(box->GetTutorial(), shown);
        ASSERT_NE(box->Body(), nullptr);
        EXPECT_EQ(box->Body()->Text(), "Read me");
        EXPECT_EQ(box->Object().Parent(), directory->UiSpaceCanvasObject());
        const auto* rect = box->Object().GetComponent<engine::RectTransform>();
        ASSERT_NE(rect, nullptr);
        EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, c.y);

        shown->Continue();
        EXPECT_EQ(Dungeon().CurrentTutorial, silent);
        EXPECT_FALSE(TutorialMessageView::Instance()->Object().IsActiveSelf());
        Dungeon().CurrentTutorial = nullptr;
        Timeline::Instance().ClearQueue();
    }
}

TEST_F(TutorialStepTest, TheBoxFitsItsLinesAndTheStepsOkButtonGoesBackToThePoolWhereItWas)
{
    OkCancelBottomBar* stepBar = nullptr;
    const auto boxHeight = [this, &stepBar](const std::string& text)
    {
        auto step = MakeStep(text, true);
        step->Slot = MessageSlot::MiddleLow;
        Start(step);
        TutorialMessageView* box = TutorialMessageView::Instance();
        EXPECT_NE(box, nullptr);
        const float height =
            box != nullptr ? box->Object().GetComponent<engine::RectTransform>()->SizeDelta().y
                           : 0.0f;
        stepBar = step->BottomBar();
        engine::Button* ok = stepBar->OkButton();
        const float okX = ok->Object().GetTransform().LocalPosition().x;
        step->Continue();
        Dungeon().CurrentTutorial = nullptr;
        Timeline::Instance().ClearQueue();
        Settle();
        return std::pair{height, okX};
    };
    const auto [oneLine, stepOkX] = boxHeight("Let's attack!");
    const auto [manyLines, _] =
        boxHeight(std::string(40, 'w') + " " + std::string(40, 'w') + " " + std::string(40, 'w') +
                  " " + std::string(40, 'w') + " " + std::string(40, 'w'));
    EXPECT_GE(oneLine, TutorialMessageView::MIN_BOX_HEIGHT);
    EXPECT_LT(oneLine, manyLines) << "a one-line message leaves the board and the belt free";
    EXPECT_LE(manyLines, TutorialMessageView::BOX_HEIGHT);

    // The step moved its OK button aside; a dialog taking the bar from the pool finds it where
    // the bar lays it out.
    OkCancelBottomBar* dialog = OkCancelBottomBar::Create();
    ASSERT_EQ(dialog, stepBar) << "the pool hands out the step's bar again";
    const float dialogOkX = dialog->OkButton()->Object().GetTransform().LocalPosition().x;
    EXPECT_NE(dialogOkX, stepOkX);
    EXPECT_FLOAT_EQ(dialogOkX, dialog->OkButtonOriginalPosition.x +
                                   (dialogOkX > dialog->OkButtonOriginalPosition.x
                                        ? OkCancelBottomBar::LANDSCAPE_X_SPREAD
                                        : 0.0f));
}

TEST_F(TutorialStepTest, ATipQueuedAfterAnOrdinaryDungeonWasClearedBeginsNothing)
{
    struct Case
    {
        const char* name;
        bool isTutorialDungeon;
        bool expectBegun;
    };
    for (const Case& c :
         {Case{"ordinary dungeon", false, false}, Case{"first-run tutorial's dungeon", true, true}})
    {
        SCOPED_TRACE(c.name);
        auto journey = std::make_unique<Journey>();
        auto dungeon = std::make_unique<SubDungeon>();
        dungeon->IsTutorialDungeon = c.isTutorialDungeon;
        journey->Dungeons.push_back(std::move(dungeon));
        CurrentRun::Meta()->CurrentJourney = std::move(journey);
        KeyboardManager::Instance().IsCancelEnabled = false;
        // The board is empty and the deck too: the dungeon is cleared.
        auto tip = MakeStep("Late", true);
        tip->BlockTaskCompletion = true;
        Start(tip);
        EXPECT_EQ(Dungeon().CurrentTutorial == tip, c.expectBegun);
        EXPECT_EQ(Timeline::Instance().QueuedEventCount(), c.expectBegun ? 1 : 0);
        EXPECT_EQ(KeyboardManager::Instance().IsCancelEnabled, !c.expectBegun);
        Dungeon().CurrentTutorial = nullptr;
        Timeline::Instance().ClearQueue();
        UiStackManager::DismissAll(UiStackManager::TUTORIAL_CHANNEL);
    }
}

TEST_F(TutorialStepTest, WithoutADungeonTheTaskCompletesAndGivesTheCancelKeyBack)
{
    CurrentRun::ClearDungeonState();
    KeyboardManager::Instance().IsCancelEnabled = false;
    auto task = std::make_shared<ContinueTutorialTask>(MakeStep("Nobody sees this", true));
    Timeline::Instance().QueueAction(task);
    EXPECT_EQ(Timeline::Instance().QueuedEventCount(), 0);
    EXPECT_TRUE(KeyboardManager::Instance().IsCancelEnabled);
}

TEST_F(TutorialStepTest, TheSpotlightClosesOnItsTargetAndOpensAgainBeforeItGoes)
{
    engine::SceneObject& target = GetEngine().Scenes().CreateObject("target", *directory->MainUi);
    target.GetTransform().SetPosition({120.0f, -40.0f, 0.0f});
    UnmaskFocuser* spotlight = UnmaskFocuser::Create();
    ASSERT_NE(spotlight, nullptr);
    ASSERT_NE(spotlight->CircleMask(), nullptr);
    EXPECT_FLOAT_EQ(spotlight->CircleMask()->GetTransform().LocalScale().x,
                    UnmaskFocuser::MAX_SCALE);
    spotlight->ShowFocus(target, 0.5f, engine::Vec2{-50.0f, 0.0f});
    Settle();
    EXPECT_FLOAT_EQ(spotlight->CircleMask()->GetTransform().LocalScale().x, 0.5f);
    EXPECT_FLOAT_EQ(spotlight->Object().GetTransform().Position().x, 70.0f);
    EXPECT_FLOAT_EQ(spotlight->Object().GetTransform().Position().y, -40.0f);

    spotlight->Dismiss();
    EXPECT_TRUE(spotlight->Object().IsActiveSelf());
    Settle();
    EXPECT_FALSE(spotlight->Object().IsActiveSelf());
    EXPECT_FLOAT_EQ(spotlight->CircleMask()->GetTransform().LocalScale().x,
                    UnmaskFocuser::MAX_SCALE);
}

} // namespace
} // namespace game::testing
