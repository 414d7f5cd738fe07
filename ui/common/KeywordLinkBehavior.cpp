#include "ui/common/KeywordLinkBehavior.h"

#include "audio/Sounds.h"
#include "core/CameraUtil.h"
#include "core/MiscUtil.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/Pointer.h"
#include "text/KeywordUtil.h"
#include "ui/common/KeywordTipDisplay.h"

#include <vector>

namespace game
{

KeywordLinkBehavior& KeywordLinkBehavior::AddTo(engine::TextGraphic& text, bool worldSpace)
{
    auto* behavior = text.Object().GetComponent<KeywordLinkBehavior>();
    if (behavior == nullptr)
    {
        behavior = &text.Object().AddComponent<KeywordLinkBehavior>();
    }
    behavior->SetWorldSpace(worldSpace);
    text.SetRaycastTarget(true);
    return *behavior;
}

void KeywordLinkBehavior::ShowKeywordTip(const engine::TextLink& linkInfo, double duration)
{
    KeywordTipDisplay::Current().Show(KeywordUtil::GetKeywordInfo(linkInfo.id), duration, Object());
}

void KeywordLinkBehavior::OnPointerClick(const engine::PointerEventData& event)
{
    // On phones and tablets a tap on a linked text belongs to the tooltip listener alone.
    if (MiscUtil::IsMobile())
    {
        return;
    }
    if (const engine::TextLink* link = LinkUnderPointer())
    {
        ShowKeywordTip(*link, CLICK_TIP_SECONDS);
        Sounds::PlaySound(Sounds::BUTTON_CLICK);
    }
    PassClickToParent(event);
}

void KeywordLinkBehavior::OnPointerEnter(const engine::PointerEventData& /*event*/)
{
    _isHovering = true;
}

void KeywordLinkBehavior::OnPointerExit(const engine::PointerEventData& /*event*/)
{
    TakeTipAway();
}

void KeywordLinkBehavior::OnDisable()
{
    if (_isHovering || _isHoverTipShown)
    {
        TakeTipAway();
    }
}

void KeywordLinkBehavior::OnDestroy()
{
    if (_isHovering || _isHoverTipShown)
    {
        TakeTipAway();
    }
}

void KeywordLinkBehavior::TakeTipAway()
{
    _isHovering = false;
    _isHoverTipShown = false;
    if (!MiscUtil::IsMobile())
    {
        KeywordTipDisplay::Current().Dismiss(Object());
    }
}

void KeywordLinkBehavior::OnCreate()
{
    _text = Object().GetComponent<engine::TextGraphic>();
}

void KeywordLinkBehavior::OnUpdate()
{
    if (MiscUtil::IsMobile() || !_isHovering)
    {
        return;
    }
    if (const engine::TextLink* link = LinkUnderPointer())
    {
        ShowKeywordTip(*link, HOVER_TIP_SECONDS);
        _isHoverTipShown = true;
        return;
    }
    // A linked text can be far larger than its links (a whole dialog's body): leaving the link
    // for plain words takes the hover's tip away, not only leaving the text.
    if (_isHoverTipShown)
    {
        _isHoverTipShown = false;
        KeywordTipDisplay::Current().Dismiss(Object());
    }
}

const engine::TextLink* KeywordLinkBehavior::LinkUnderPointer()
{
    engine::TextGraphic* text = _text.Get();
    if (text == nullptr)
    {
        return nullptr;
    }
    engine::Engine& engine = Scenes().GetEngine();
    const engine::Camera* camera = _worldSpace ? CameraUtil::MainCamera() : nullptr;
    if (_worldSpace && camera == nullptr)
    {
        return nullptr;
    }
    const int index = text->FindLinkAt(engine.GetPointer().MousePosition(), camera);
    const auto links = text->Links();
    if (index < 0 || static_cast<std::size_t>(index) >= links.size())
    {
        return nullptr;
    }
    return &links[static_cast<std::size_t>(index)];
}

void KeywordLinkBehavior::PassClickToParent(const engine::PointerEventData& event)
{
    engine::SceneObject* parent = Object().Parent();
    if (parent == nullptr)
    {
        return;
    }
    // A handler may destroy its neighbours, or the parent itself.
    std::vector<engine::Handle<engine::Component>> handlers;
    for (engine::Component* component : parent->Components())
    {
        if (dynamic_cast<engine::IPointerClickHandler*>(component) != nullptr)
        {
            handlers.emplace_back(component);
        }
    }
    for (const auto& handle : handlers)
    {
        engine::Component* component = handle.Get();
        if (component != nullptr && component->IsActiveAndEnabled())
        {
            dynamic_cast<engine::IPointerClickHandler*>(component)->OnPointerClick(event);
        }
    }
}

} // namespace game
