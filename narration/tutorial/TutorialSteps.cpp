#include "core/CoroutineHandler.h"
#include "core/KeyboardManager.h"
#include "core/Timeline.h"
#include "core/Tutorial.h"
#include "core/UiStackManager.h"
#include "core/ViewLocator.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/GameState.h"
#include "model/Journey.h"
#include "model/SubDungeon.h"
#include "narration/tutorial/TutorialMessageView.h"
#include "rules/DungeonUtil.h"
#include "ui/chrome/OkCancelBottomBar.h"
#include "ui/chrome/Ping.h"
#include "ui/chrome/ShadeView.h"

#include <utility>

namespace game
{
namespace
{

constexpr float OK_PING_SCALE = 1.0f;
constexpr float STEP_SHADE_OPACITY = 0.3f;
// The step's OK button stands further right than a dialog's, clear of the belt's four slots and
// of the bar between dungeons (shop, deck, go) that the steps point at.
constexpr float OK_BUTTON_X = 600.0f;

void SetCancelKey(bool enabled)
{
    KeyboardManager::Instance().IsCancelEnabled = enabled;
}

// Set while the confirm key closes a step.
bool& ClosingByKey()
{
    static bool closing = false;
    return closing;
}

// Unless the next step has taken the keys meanwhile.
engine::Routine GiveMainTheKeysNextFrame()
{
    co_await engine::NextFrame{};
    if (UiStackManager::FocusedChannel() == UiStackManager::TUTORIAL_CHANNEL &&
        UiStackManager::GetDepth(UiStackManager::TUTORIAL_CHANNEL) == 0)
    {
        UiStackManager::SetFocusChannel(UiStackManager::MAIN_UI_CHANNEL);
    }
}

// Whether the run's journey starts in the first-run tutorial's dungeon; unknown without a
// journey.
std::optional<bool> IsTutorialJourney()
{
    const GameState* meta = CurrentRun::Meta();
    if (meta == nullptr || meta->CurrentJourney == nullptr ||
        meta->CurrentJourney->Dungeons.empty())
    {
        return std::nullopt;
    }
    const auto& first = meta->CurrentJourney->Dungeons.front();
    if (first == nullptr)
    {
        return std::nullopt;
    }
    return first->IsTutorialDungeon;
}

void Complete(const std::shared_ptr<Task>& task)
{
    if (task != nullptr)
    {
        task->NotifyCompletion();
    }
}

} // namespace

Tutorial::~Tutorial()
{
    // A chain dropped while its step still takes the keys (the dungeon given up) must not leave
    // the stack pointing at it.
    if (_isOnStack)
    {
        UiStackManager::Remove(UiStackManager::TUTORIAL_CHANNEL, this);
    }
}

OkCancelBottomBar* Tutorial::BottomBar() const
{
    return _bottomBar.Get();
}

void Tutorial::Begin(std::shared_ptr<Task> spawningTask)
{
    Timeline::Instance().AllowTaskFilter = AllowTaskFilter;
    SetCancelKey(false);
    _spawningTask = std::move(spawningTask);
    if (ShowNextButton)
    {
        const std::weak_ptr<Tutorial> weakSelf = weak_from_this();
        OkCancelBottomBar* bar = OkCancelBottomBar::Create({}, nullptr,
                                                           [weakSelf]
                                                           {
                                                               if (auto self = weakSelf.lock())
                                                               {
                                                                   self->Continue();
                                                               }
                                                           });
        if (bar != nullptr)
        {
            bar->Show();
            _bottomBar = bar;
            if (engine::Button* ok = bar->OkButton())
            {
                engine::Transform& place = ok->Object().GetTransform();
                const engine::Vec3 at = place.LocalPosition();
                place.SetLocalPosition({OK_BUTTON_X, at.y, at.z});
                Pinger::Instance().PingObject(ok->Object(), OK_PING_SCALE);
            }
            if (engine::Button* cancel = bar->CancelButton())
            {
                cancel->Object().SetActive(false);
            }
        }
        DungeonState* dungeon = CurrentRun::Dungeon();
        if (dungeon != nullptr && dungeon->CurrentTutorial != nullptr)
        {
            if (ShadeView* shade = ShadeView::Create())
            {
                shade->SetOpacity(STEP_SHADE_OPACITY);
                const ViewLocator* directory = ViewLocator::Instance();
                if (directory != nullptr && directory->MainUi.Get() != nullptr)
                {
                    shade->Object().SetParent(directory->MainUi.Get(), false);
                }
                shade->Object().GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
                dungeon->CurrentTutorial->Shade = shade;
            }
        }
        UiStackManager::Push(UiStackManager::TUTORIAL_CHANNEL, this);
        _isOnStack = true;
        UiStackManager::SetFocusChannel(UiStackManager::TUTORIAL_CHANNEL);
    }
    if (OnBegin)
    {
        OnBegin();
    }
}

void Tutorial::Continue()
{
    if (_isHandled)
    {
        return;
    }
    _isHandled = true;
    // Everything below may end this step's last owner (a hook that drops the chain), so the
    // step keeps itself alive until it is done.
    const std::shared_ptr<Tutorial> keepAlive = weak_from_this().lock();
    if (_isOnStack)
    {
        _isOnStack = false;
        UiStackManager::Pop(UiStackManager::TUTORIAL_CHANNEL);
    }
    if (ClosingByKey())
    {
        // The key that closed the step is still down this frame: the screen under the step
        // gets the keys back from the next frame on, so that one press does one thing.
        CoroutineHandler::Instance().StartRoutine(GiveMainTheKeysNextFrame());
    }
    else
    {
        UiStackManager::SetFocusChannel(UiStackManager::MAIN_UI_CHANNEL);
    }
    Pinger::Instance().ClearAllPings();
    if (OkCancelBottomBar* bar = _bottomBar.Get())
    {
        bar->Dismiss();
    }
    _bottomBar = nullptr;
    Timeline& timeline = Timeline::Instance();
    timeline.AllowTaskFilter = nullptr;
    if (TutorialMessageView* box = TutorialMessageView::Instance())
    {
        box->Dismiss();
    }
    timeline.InsertAction(std::make_shared<ContinueTutorialTask>(), 0);
    if (BlockTaskCompletion && _spawningTask != nullptr)
    {
        const std::shared_ptr<Task> blocked = std::move(_spawningTask);
        blocked->NotifyCompletion();
    }
}

void Tutorial::OnKeyPress(engine::KeyCode)
{
    if (ShowNextButton && KeyboardManager::Instance().IsConfirmButtonTapped())
    {
        ClosingByKey() = true;
        Continue();
        ClosingByKey() = false;
    }
}

ContinueTutorialTask::ContinueTutorialTask(std::shared_ptr<Tutorial> startingTutorial)
    : _startingTutorial(std::move(startingTutorial))
{
}

void ContinueTutorialTask::Play()
{
    // The step holds this task while it blocks it; the task lets go of the step, so the two
    // never keep each other alive.
    Execute(std::move(_startingTutorial), shared_from_this());
}

void ContinueTutorialTask::Execute(std::shared_ptr<Tutorial> startingTutorial,
                                   std::shared_ptr<Task> task)
{
    DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon == nullptr)
    {
        SetCancelKey(true);
        Complete(task);
        return;
    }
    // A tip never starts once an ordinary dungeon has been cleared; the first-run tutorial's
    // dungeon goes on after its board is empty.
    const std::optional<bool> isTutorialJourney = IsTutorialJourney();
    if (isTutorialJourney.has_value() && !*isTutorialJourney &&
        DungeonUtil::IsCurrentDungeonCompleted())
    {
        SetCancelKey(true);
        Complete(task);
        return;
    }
    if (startingTutorial != nullptr)
    {
        dungeon->CurrentTutorial = std::move(startingTutorial);
    }
    else if (const std::shared_ptr<Tutorial> passed = dungeon->CurrentTutorial)
    {
        if (ShadeView* shade = passed->Shade.Get())
        {
            shade->Dismiss();
        }
        dungeon->CurrentTutorial = passed->Next;
    }
    const std::shared_ptr<Tutorial> step = dungeon->CurrentTutorial;
    if (step == nullptr)
    {
        SetCancelKey(true);
        Complete(task);
        return;
    }
    Timeline::Instance().AllowTaskFilter = step->AllowTaskFilter;
    step->Begin(task);
    // OnBegin may have ended the step already (a hook that continued at once); its box then
    // has nothing to show for.
    if (!step->Text.empty() && !step->IsHandled())
    {
        if (TutorialMessageView* box = TutorialMessageView::Create(step))
        {
            box->Show();
        }
    }
    if (task == nullptr || step->BlockTaskCompletion)
    {
        return;
    }
    Complete(task);
}

} // namespace game
