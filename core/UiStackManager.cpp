#include "core/UiStackManager.h"

#include "core/DebounceHelper.h"
#include "core/StackableUi.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

#include <algorithm>

namespace game
{
namespace
{

// Which screen's taps a control's are; kept on the control, so it goes with it.
class TapClaim final : public engine::Component
{
public:
    const StackableUi* Screen = nullptr;
};

// Screens owned by other static objects may go after the stacks have: they have no stack left.
bool isGone = false;

} // namespace

UiStackManager::~UiStackManager()
{
    isGone = true;
}

UiStackManager& UiStackManager::GetInstance()
{
    static UiStackManager instance;
    return instance;
}

std::vector<StackableUi*>* UiStackManager::Find(const std::string& channel)
{
    auto it = _channelToStackMap.find(channel);
    return it == _channelToStackMap.end() ? nullptr : &it->second;
}

void UiStackManager::Push(const std::string& channel, StackableUi* element)
{
    auto& self = GetInstance();
    self._channelToStackMap.try_emplace(channel);
    self._pushed.Raise(channel, element);
    // The map may have changed inside a listener, so look the list up again.
    auto& stack = self._channelToStackMap[channel];
    if (!stack.empty())
    {
        stack.front()->OnLoseFocus();
    }
    self._channelToStackMap[channel].insert(self._channelToStackMap[channel].begin(), element);
    element->OnGainFocus();
}

void UiStackManager::Pop(const std::string& channel)
{
    GetInstance().PopView(channel);
}

void UiStackManager::PopView(const std::string& channel)
{
    auto* stack = Find(channel);
    if (stack == nullptr || stack->empty())
    {
        return;
    }
    StackableUi* top = stack->front();
    top->OnLoseFocus();
    top->OnDismiss();
    // The screen's own handlers may have pushed or popped; remove exactly this screen.
    stack = Find(channel);
    if (stack != nullptr)
    {
        std::erase(*stack, top);
    }
    _popped.Raise(channel);
    stack = Find(channel);
    if (stack != nullptr && !stack->empty())
    {
        stack->front()->OnGainFocus();
    }
}

void UiStackManager::Remove(const std::string& channel, StackableUi* element)
{
    auto& self = GetInstance();
    auto* stack = self.Find(channel);
    if (stack == nullptr || element == nullptr ||
        std::find(stack->begin(), stack->end(), element) == stack->end())
    {
        return;
    }
    if (stack->front() == element)
    {
        self.PopView(channel);
        return;
    }
    element->OnDismiss();
    stack = self.Find(channel);
    if (stack != nullptr)
    {
        std::erase(*stack, element);
    }
    self._popped.Raise(channel);
}

void UiStackManager::Forget(StackableUi* element)
{
    if (isGone || element == nullptr)
    {
        return;
    }
    for (auto& [channel, stack] : GetInstance()._channelToStackMap)
    {
        if (std::erase(stack, element) > 0)
        {
            engine::Log::Warning("UiStackManager: a screen went away while still on the \"" +
                                 channel + "\" stack; it is taken off");
        }
    }
}

StackableUi* UiStackManager::Peek(const std::string& channel)
{
    auto* stack = GetInstance().Find(channel);
    return stack == nullptr || stack->empty() ? nullptr : stack->front();
}

int UiStackManager::GetDepth(const std::string& channel)
{
    auto* stack = GetInstance().Find(channel);
    return stack == nullptr ? 0 : static_cast<int>(stack->size());
}

int UiStackManager::PeekChannelCount(const std::string& channel)
{
    return GetDepth(channel);
}

void UiStackManager::SetFocusChannel(const std::string& channel)
{
    GetInstance()._focusedChannel = channel;
}

const std::string& UiStackManager::FocusedChannel()
{
    return GetInstance()._focusedChannel;
}

void UiStackManager::OnKeyPress(engine::KeyCode keyCode, const std::string& /*channel*/)
{
    const std::string focused = GetInstance()._focusedChannel;
    DebounceHelper::Dedupe(focused + engine::KeyName(keyCode),
                           [focused, keyCode]
                           {
                               if (StackableUi* top = Peek(focused))
                               {
                                   top->OnKeyPress(keyCode);
                               }
                           });
}

void UiStackManager::DismissAll(const std::string& channel)
{
    auto& self = GetInstance();
    if (auto* stack = self.Find(channel))
    {
        const std::vector<StackableUi*> screens = *stack;
        for (StackableUi* screen : screens)
        {
            screen->OnLoseFocus();
            screen->OnDismiss();
            if (engine::SceneObject* object = screen->GetGameObject())
            {
                object->SetActive(false);
            }
        }
        self._channelToStackMap.erase(channel);
    }
    // A whole flow is ending: every stack listener goes, whatever channel it watched.
    self._pushed.Clear();
    self._popped.Clear();
}

void UiStackManager::Initialize()
{
    GetInstance()._channelToStackMap.clear();
}

engine::EventToken
UiStackManager::AddPushListener(std::function<void(const std::string&, StackableUi*)> listener)
{
    return GetInstance()._pushed.Subscribe(std::move(listener));
}

engine::EventToken UiStackManager::AddPopListener(std::function<void(const std::string&)> listener)
{
    return GetInstance()._popped.Subscribe(std::move(listener));
}

void UiStackManager::RemovePushListener(engine::EventToken token)
{
    GetInstance()._pushed.Unsubscribe(token);
}

void UiStackManager::RemovePopListener(engine::EventToken token)
{
    GetInstance()._popped.Unsubscribe(token);
}

void UiStackManager::ClaimTaps(engine::SceneObject& control, const StackableUi* screen)
{
    auto* claim = control.GetComponent<TapClaim>();
    if (claim == nullptr)
    {
        claim = &control.AddComponent<TapClaim>();
    }
    claim->Screen = screen;
}

const StackableUi* UiStackManager::TapOwner(const engine::SceneObject& object)
{
    const auto* claim = object.GetComponentInParent<TapClaim>();
    return claim != nullptr ? claim->Screen : nullptr;
}

bool UiStackManager::IsInFront(const StackableUi* screen)
{
    const StackableUi* top = Peek(MAIN_UI_CHANNEL);
    return screen == top;
}

bool UiStackManager::MayTap(const engine::SceneObject& object)
{
    return IsInFront(TapOwner(object));
}

} // namespace game
