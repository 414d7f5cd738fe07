#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/PointerEvents.h"

namespace engine
{
class TextGraphic;
struct TextLink;
} // namespace engine

namespace game
{

// Sits on a linked text and, on the desktop, explains the link under the mouse: while the
// pointer rests on a link the tip is renewed every frame, and a click on a link shows it for a
// few seconds with a click sound. A click is then passed on to the parent's click handlers,
// whatever it hit, so a linked text inside a button or a tile still works as part of it.
class KeywordLinkBehavior final : public engine::Component,
                                  public engine::IPointerClickHandler,
                                  public engine::IPointerEnterHandler,
                                  public engine::IPointerExitHandler
{
public:
    // How long a tip stays: while hovering it is renewed every frame, after a click it stays a
    // while for reading.
    static constexpr double HOVER_TIP_SECONDS = 99.0;
    static constexpr double CLICK_TIP_SECONDS = 3.0;

    // The linked text's explanations on the pointer: the behaviour, added once, and the text
    // made to take the pointer. worldSpace as for SetWorldSpace.
    static KeywordLinkBehavior& AddTo(engine::TextGraphic& text, bool worldSpace);

    // Text drawn in the world is hit-tested through the main camera, text on a screen-space
    // canvas without one. True unless set.
    bool IsWorldSpace() const { return _worldSpace; }
    void SetWorldSpace(bool worldSpace) { _worldSpace = worldSpace; }
    bool IsHovering() const { return _isHovering; }

    void ShowKeywordTip(const engine::TextLink& linkInfo, double duration);

    void OnPointerClick(const engine::PointerEventData& event) override;
    void OnPointerEnter(const engine::PointerEventData& event) override;
    void OnPointerExit(const engine::PointerEventData& event) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    // A text that goes away under the pointer takes its tip with it.
    void OnDisable() override;
    void OnDestroy() override;

private:
    void TakeTipAway();
    // The link under the mouse, or none.
    const engine::TextLink* LinkUnderPointer();
    void PassClickToParent(const engine::PointerEventData& event);

    engine::Handle<engine::TextGraphic> _text;
    bool _worldSpace = true;
    bool _isHovering = false;
    // The hover showed the tip it still renews.
    bool _isHoverTipShown = false;
};

} // namespace game
