#pragma once

#include "core/StackableUi.h"
#include "engine/Component.h"
#include "engine/Handle.h"

#include <functional>

namespace engine
{
class SceneObject;
} // namespace engine

namespace game
{

class OkCancelBottomBar;
class ShadeView;

// What the three game-mode dialogs share: a shade behind, the cancel and OK bar below, their
// place on the "main" stack, and their way out (the bar and the shade go, the dialog shrinks
// away). While a dialog above has the focus, this one's bar is put away.
class ModeDialog : public engine::Component, public StackableUi
{
public:
    static constexpr double CLOSE_SECONDS = 0.3;

    void OnDismiss() override { Dismiss(); }
    void OnGainFocus() override;
    void OnLoseFocus() override;
    bool IsDismissable() override { return true; }
    bool PopAutomaticallyOnDismiss() override { return true; }
    engine::SceneObject* GetGameObject() override { return &Object(); }

    void Dismiss();
    bool IsOpen() const { return _isOpen; }
    OkCancelBottomBar* Bar() const;

    // The main menu's column steps aside when a mode begins.
    static void HideMenuButtons();
    static bool IsConfirmKey(engine::KeyCode keyCode);

protected:
    // On the interface canvas at full size, a shade behind, the bar below (its OK button only
    // when there is an OK action), pushed on "main". A tap on the shade runs onShade, by
    // default the tap-outside dismissal of phones and tablets.
    void Open(std::function<void()> cancel, std::function<void()> ok,
              std::function<void()> onShade = {});
    // The mutation and explorer dialogs, opened over the chooser: their cancel goes back to it
    // with the dialogs' leaving sound, their OK runs onOk.
    void OpenOverChooser(std::function<void(ModeDialog&)> onOk);
    // The keys of a dialog over the chooser: a confirm key takes OK, cancel plays the leaving
    // sound (the stack then pops the dialog). Whether the key was one of them.
    bool TakeOverChooserKey(engine::KeyCode keyCode, const std::function<void()>& ok);

private:
    engine::Handle<ShadeView> _shade;
    engine::Handle<OkCancelBottomBar> _bar;
    bool _isOpen = false;
};

} // namespace game
