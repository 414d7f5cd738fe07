#pragma once

#include "core/StackableUi.h"
#include "engine/Component.h"
#include "engine/Handle.h"

#include <functional>
#include <string_view>

namespace engine
{
class SceneManager;
class SceneObject;
class TextGraphic;
} // namespace engine

namespace game
{

class OkCancelBottomBar;
class ShadeView;

// The modal yes-or-no question: quitting a run, deleting the save data, trashing a deck tile.
// It sits on the "main" stack over a shade with the two-button bar below; confirming leaves
// the stack first and then runs its action, declining runs its action and then leaves.
class AreYouSureDialog final : public engine::Component, public StackableUi
{
public:
    // The confirming action comes before the declining one. None, with the error logged, when
    // the template cannot give a dialog.
    static AreYouSureDialog* Create(std::string_view title, std::string_view description,
                                    std::function<void()> rightAction,
                                    std::function<void()> leftAction);
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);

    AreYouSureDialog& Show();
    void OnOk();
    void Dismiss();

    void OnDismiss() override { Dismiss(); }
    void OnGainFocus() override;
    void OnLoseFocus() override;
    bool IsDismissable() override { return true; }
    bool PopAutomaticallyOnDismiss() override { return false; }
    engine::SceneObject* GetGameObject() override { return &Object(); }
    void OnKeyPress(engine::KeyCode keyCode) override;

    std::function<void()> LeftAction;
    std::function<void()> RightAction;
    ShadeView* Shade() const;
    OkCancelBottomBar* BottomBar() const;
    engine::TextGraphic* Title() const;
    engine::TextGraphic* Description() const;

private:
    void Decline();

    engine::Handle<ShadeView> _shade;
    engine::Handle<OkCancelBottomBar> _bottomBar;
    engine::Handle<engine::TextGraphic> _title;
    engine::Handle<engine::TextGraphic> _description;
};

} // namespace game
