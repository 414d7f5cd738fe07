#pragma once

#include "engine/Handle.h"
#include "engine/Math.h"
#include "ui/chrome/UiSpaceBottomBar.h"

#include <functional>
#include <string_view>

namespace engine
{
class Button;
class SceneManager;
class SceneObject;
} // namespace engine

namespace game
{

// The two-button bar nearly every screen and dialog creates: the cancel button on the left
// (child 0 of its template), the confirm button on the right (child 1). Callers may create it
// with no actions and assign LeftAction or RightAction later, hide a button or wire their own
// listeners; the bar's own listeners read the actions at click time. Its slides ignore the
// game's time scale.
class OkCancelBottomBar final : public UiSpaceBottomBar
{
public:
    static constexpr float LANDSCAPE_X_SPREAD = 200.0f;
    static constexpr int LEFT_BUTTON_INDEX = 0;
    static constexpr int RIGHT_BUTTON_INDEX = 1;
    // Centre-to-centre distance of the two buttons before any spread.
    static constexpr float BUTTON_SPACING = 300.0f;

    // A new or reused bar from the template (the default two-button bar for an empty name),
    // not yet shown; none, with the error logged, when the template cannot give one.
    static OkCancelBottomBar* Create(std::string_view coreUiAssetPath = {},
                                     std::function<void()> leftAction = nullptr,
                                     std::function<void()> rightAction = nullptr);
    // The bar templates of the core interface pack, each named after its buttons, left first.
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes, std::string_view name);

    OkCancelBottomBar& Show() override;
    // The pool hands the bar out again: no listeners, both buttons back on, the OK caption.
    void Recycle();

    engine::Button* OkButton() const;
    engine::Button* CancelButton() const;

    std::function<void()> LeftAction;
    std::function<void()> RightAction;
    engine::Vec3 OkButtonOriginalPosition;
    engine::Vec3 CancelButtonOriginalPosition;

protected:
    void OnCreate() override;

private:
    void Rewire();

    engine::Handle<engine::Button> _okButton;
    engine::Handle<engine::Button> _cancelButton;
    engine::Vec3 _okButtonLaidOut;
    // Whether the right button's template caption is "OK": only such a caption goes back to OK
    // for the next user; a retry sign or a deck caption stays as the template drew it.
    bool _isRightCaptionOk = true;
};

} // namespace game
