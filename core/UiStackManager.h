#pragma once

#include "engine/Event.h"
#include "engine/Keyboard.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine
{
class SceneObject;
}

namespace game
{

class StackableUi;

// Stacks of focused screens, one per channel name: "main" for the game's screens and
// "tutorial" for a tutorial step waiting for its next button. Keys go to the top screen of the
// focused channel. Screens are owned by their scene objects; the stacks only point at them.
class UiStackManager
{
public:
    static constexpr const char* MAIN_UI_CHANNEL = "main";
    static constexpr const char* TUTORIAL_CHANNEL = "tutorial";

    static UiStackManager& GetInstance();

    static void Push(const std::string& channel, StackableUi* element);
    static void Pop(const std::string& channel);
    void PopView(const std::string& channel);
    // Takes the screen off the channel wherever it sits: on top as a pop does; under other
    // screens it is dismissed and leaves, and the top keeps the focus. Nothing when it is not
    // on the channel.
    static void Remove(const std::string& channel, StackableUi* element);
    // Drops the screen from every channel without telling it or the others anything: it is
    // going away (its destructor calls this).
    static void Forget(StackableUi* element);
    static StackableUi* Peek(const std::string& channel);
    static int GetDepth(const std::string& channel);
    static int PeekChannelCount(const std::string& channel);
    static void SetFocusChannel(const std::string& channel);
    static const std::string& FocusedChannel();
    // Delivers the key to the top of the focused channel, whichever channel the caller names:
    // while a tutorial step holds the focus, keys meant for "main" reach the step.
    static void OnKeyPress(engine::KeyCode keyCode, const std::string& channel = MAIN_UI_CHANNEL);
    static void DismissAll(const std::string& channel);

    // The pointer's side of the stacks, the one place that says whether a tap may act: a
    // control claimed by a screen (or lying under a claimed object) answers only while that
    // screen is the top of "main"; anything unclaimed, the board and its tiles among them,
    // answers only while "main" is empty. Taps are never switched off and on again: a screen
    // that closes, however it closes, hands the pointer back by leaving the stack.
    // A later claim replaces an earlier one, so a pooled control follows its latest screen;
    // a null screen gives the object back to the board.
    static void ClaimTaps(engine::SceneObject& control, const StackableUi* screen);
    // The screen whose taps the object's are, or none for the board's.
    static const StackableUi* TapOwner(const engine::SceneObject& object);
    // Whether the screen is the one in front of the pointer now: the top of "main", or, for
    // none, an empty "main".
    static bool IsInFront(const StackableUi* screen);
    // Whether a tap on the object may act now: its owner is in front.
    static bool MayTap(const engine::SceneObject& object);
    // Forgets every channel and screen without telling them.
    static void Initialize();

    static engine::EventToken
    AddPushListener(std::function<void(const std::string&, StackableUi*)> listener);
    static engine::EventToken AddPopListener(std::function<void(const std::string&)> listener);
    static void RemovePushListener(engine::EventToken token);
    static void RemovePopListener(engine::EventToken token);

    ~UiStackManager();
    UiStackManager(const UiStackManager&) = delete;
    UiStackManager& operator=(const UiStackManager&) = delete;

private:
    UiStackManager() = default;
    std::vector<StackableUi*>* Find(const std::string& channel);

    std::map<std::string, std::vector<StackableUi*>> _channelToStackMap;
    std::string _focusedChannel = MAIN_UI_CHANNEL;
    engine::Event<const std::string&, StackableUi*> _pushed;
    engine::Event<const std::string&> _popped;
};

} // namespace game
