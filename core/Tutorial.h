#pragma once

#include "core/StackableUi.h"
#include "core/Task.h"
#include "engine/Handle.h"

#include <functional>
#include <memory>
#include <string>

namespace game
{

class OkCancelBottomBar;
class ShadeView;

// Where a step's message box sits on the screen, top to bottom.
enum class MessageSlot
{
    Top = 0,
    Middle = 1,
    MiddleLow = 2,
};

// One step of a tutorial chain: the first-run tutorial and every one-time tip are chains of
// these. While a step is the dungeon's current step, the timeline refuses the tasks its filter
// refuses and tells its hooks of every task added and completed; that is how a step waits for
// the one thing the player is to do. A step ends once, through Continue (its OK bar, the
// confirm key or one of its own hooks), and the ContinueTutorialTask that Continue inserts on
// "main" moves the chain on to Next. Factories build a whole chain of fresh steps at once;
// steps are never reused.
class Tutorial final : public StackableUi, public std::enable_shared_from_this<Tutorial>
{
public:
    Tutorial() = default;
    ~Tutorial() override;
    Tutorial(const Tutorial&) = delete;
    Tutorial& operator=(const Tutorial&) = delete;

    // The message box's text; empty shows no box.
    std::string Text;
    // Installed as the timeline's filter while the step is up; empty lets every task through.
    TaskFilter AllowTaskFilter;
    // The step that follows; none ends the chain.
    std::shared_ptr<Tutorial> Next;
    MessageSlot Slot = MessageSlot::Top;
    // The step shows an OK bar and waits for the player to confirm.
    bool ShowNextButton = false;
    // The task that began the step completes only when the step continues, which holds back
    // every later task of its channel.
    bool BlockTaskCompletion = false;
    // The dimming backdrop of a step with the OK bar; the task that moves past the step fades
    // it out.
    engine::Handle<ShadeView> Shade;
    // Runs at the end of Begin, before the message box shows.
    std::function<void()> OnBegin;
    // Hears every task completed on any channel while this is the dungeon's current step.
    TaskHook OnTaskCompleted;
    // Hears every task added while this is the current step (a queued task twice, an inserted
    // one once).
    TaskHook OnTaskAdded;

    // Installs the filter, turns the cancel key off, and for a step with the OK bar shows the
    // bar, pings its OK button, dims the screen and takes the keys; then runs OnBegin. The
    // spawning task (none for a step begun by screen code) is the one a blocking step holds.
    void Begin(std::shared_ptr<Task> spawningTask);
    // Ends the step once and queues the advance to Next; later calls do nothing.
    void Continue();
    bool IsHandled() const { return _isHandled; }
    // The OK bar while it is shown.
    OkCancelBottomBar* BottomBar() const;

    void OnDismiss() override {}
    void OnGainFocus() override {}
    void OnLoseFocus() override {}
    bool IsDismissable() override { return false; }
    bool PopAutomaticallyOnDismiss() override { return false; }
    engine::SceneObject* GetGameObject() override { return nullptr; }
    // A released confirm key continues a step that shows its OK bar; the key code is not read.
    void OnKeyPress(engine::KeyCode keyCode) override;

private:
    bool _isHandled = false;
    bool _isOnStack = false;
    std::shared_ptr<Task> _spawningTask;
    engine::Handle<OkCancelBottomBar> _bottomBar;
};

// The task on "main" that starts a chain (with its first step) or moves the dungeon's current
// step on to its Next (with none).
class ContinueTutorialTask final : public Task
{
public:
    explicit ContinueTutorialTask(std::shared_ptr<Tutorial> startingTutorial = nullptr);

    void Play() override;
    // Starts the step, or advances the dungeon's current one; completes the task unless the new
    // step holds it. Outside a dungeon, and in an ordinary dungeon already cleared, begins
    // nothing and gives the cancel key back.
    static void Execute(std::shared_ptr<Tutorial> startingTutorial, std::shared_ptr<Task> task);

    const std::shared_ptr<Tutorial>& StartingTutorial() const { return _startingTutorial; }

private:
    std::shared_ptr<Tutorial> _startingTutorial;
};

} // namespace game
