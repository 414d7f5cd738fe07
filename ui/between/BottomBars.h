#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerEvents.h"
#include "model/Campaign.h"
#include "ui/chrome/UiSpaceBottomBar.h"

namespace engine
{
class Button;
class SceneManager;
class SceneObject;
class TextLabel;
} // namespace engine

namespace game
{

// One line of a travel dialog in a bar that rises from below the screen; a tap anywhere on it
// slides it away.
class DialogBottomBar final : public UiSpaceBottomBar, public engine::IPointerClickHandler
{
public:
    static constexpr float END_HEIGHT = 250.0f;

    // The bar with the dialog's first line, not yet shown; none, with the error logged, when
    // the template cannot give one.
    static DialogBottomBar* Create(const Campaign::TravelDialog& travelDialog);
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);

    DialogBottomBar& Show() override;
    void OnPointerClick(const engine::PointerEventData& event) override;

    engine::Handle<engine::TextLabel> Text;
};

// An accept and a cancel button that rise from below the camera's view and sink back; the
// caller adds what each button does.
class AcceptCancelButtonGroupView final : public engine::Component
{
public:
    static constexpr float CAMERA_Y_OFFSET = -2000.0f;
    static constexpr double SLIDE_SECONDS = 0.3;

    // The pair, rising to y below the camera's centre; its buttons start without listeners.
    static AcceptCancelButtonGroupView* Show(float y);
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);
    // Sinks the pair out of view (it stays on) and hands back the slide.
    engine::TweenHandle Dismiss();

    engine::Handle<engine::SceneObject> AcceptButtonRoot;
    engine::Handle<engine::Button> AcceptButton;
    engine::Handle<engine::SceneObject> CancelButtonRoot;
    engine::Handle<engine::Button> CancelButton;
};

// A bar in the world, below the camera's view until shown: it rises to the bottom edge of the
// view and sinks back out of it.
class BottomBarView : public engine::Component
{
public:
    static constexpr float SHOW_Y_HEIGHT = -800.0f;
    static constexpr float OFF_SCREEN_Y = -3000.0f;
    static constexpr double SLIDE_SECONDS = 0.3;

    // Under the main interface at the camera, then out of view below it.
    virtual void Init();
    BottomBarView& Show();
    void Dismiss();
};

class OkBottomBarView final : public BottomBarView
{
public:
    static OkBottomBarView* Create();
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);

    engine::Handle<engine::Button> OkButton;
};

class ContinueBottomBarView final : public BottomBarView
{
public:
    static ContinueBottomBarView* Create();
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);

    engine::Handle<engine::Button> ContinueButton;
    engine::Handle<engine::Button> CancelButton;
};

} // namespace game
