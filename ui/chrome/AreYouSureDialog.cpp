/*
 * Puts a question with two answers on a panel over the game, with a shade behind it and a bar that
 * carries the answers. Create fills a dialog from the template with its texts and two actions;
 * Show then adds the shade and the bar and pushes the dialog on the main interface channel. The
 * bar and the keys both end in OnOk or Decline, which pop that channel, while a tap on the shade
 * has a closing path of its own. Dismiss takes down what Show put up.
 */
#include "ui/chrome/AreYouSureDialog.h"

#include "core/KeyboardManager.h"
#include "core/MiscUtil.h"
#include "core/UiStackManager.h"
#include "core/assets/Assets.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/text/RichTextLabel.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/Button.h"
#include "text/TextCase.h"
#include "ui/art/ArtPalette.h"
#include "ui/chrome/ChromeTemplates.h"
#include "ui/chrome/OkCancelBottomBar.h"
#include "ui/chrome/ShadeView.h"

#include <string>
#include <utility>

namespace game
{
namespace
{

constexpr engine::Vec2 PANEL_SIZE{1100.0f, 560.0f};
constexpr engine::Vec2 TITLE_SIZE{1000.0f, 100.0f};
constexpr engine::Vec2 TITLE_POSITION{0.0f, 190.0f};
// Clear of the panel's rim (about 64 on every side) by a margin, so no line touches it.
constexpr engine::Vec2 DESCRIPTION_SIZE{860.0f, 300.0f};
// The title's box ends at 190 - 50 = 140 and this one starts at -50 + 150 = 100, which leaves 40
// units between them.
constexpr engine::Vec2 DESCRIPTION_POSITION{0.0f, -50.0f};
constexpr float TITLE_FONT_SIZE = 60.0f;
constexpr float DESCRIPTION_FONT_SIZE = 42.0f;

const std::string MAIN = UiStackManager::MAIN_UI_CHANNEL;

} // namespace

AreYouSureDialog* AreYouSureDialog::Create(std::string_view title, std::string_view description,
                                           std::function<void()> rightAction,
                                           std::function<void()> leftAction)
{
    AreYouSureDialog* dialog = ChromeTemplates::Take<AreYouSureDialog>(
        Assets::CoreUiAssets, CoreUiAssetsLoader::AreYouSureDialog, "dialog", true);
    // Without a template there is no dialog, so a caller has to check the result before calling
    // Show on it.
    if (dialog == nullptr)
    {
        return nullptr;
    }
    if (engine::TextGraphic* text = dialog->Title())
    {
        text->SetText(TextCase::ToUpper(title));
    }
    if (engine::TextGraphic* text = dialog->Description())
    {
        text->SetText(description);
    }
    // Either action may be empty: that answer then closes the dialog and does nothing more.
    dialog->RightAction = std::move(rightAction);
    dialog->LeftAction = std::move(leftAction);
    return dialog;
}

engine::SceneObject& AreYouSureDialog::BuildTemplate(engine::SceneManager& scenes)
{
    engine::SceneObject& root = scenes.CreateObject(CoreUiAssetsLoader::AreYouSureDialog);
    // A canvas of its own, so that the dialog draws wherever it is put; under the interface
    // canvas it draws as part of that.
    root.AddComponent<engine::Canvas>();
    auto& panel = root.AddComponent<engine::Image>();
    panel.SetSprite(ChromeTemplates::CoreSprite("panel"));
    panel.GetRectTransform().SetSizeDelta(PANEL_SIZE);

    engine::SceneObject& title = scenes.CreateObject("Title", root);
    auto& titleLabel = title.AddComponent<engine::TextLabel>();
    titleLabel.GetRectTransform().SetSizeDelta(TITLE_SIZE);
    titleLabel.GetRectTransform().SetAnchoredPosition(TITLE_POSITION);
    titleLabel.SetAlignment(engine::HorizontalAlignment::Center, engine::VerticalAlignment::Middle);
    titleLabel.SetFontSize(TITLE_FONT_SIZE);
    titleLabel.SetColor(ArtPalette::INK);
    titleLabel.SetRaycastTarget(false);

    engine::SceneObject& description = scenes.CreateObject("Description", root);
    auto& body = description.AddComponent<engine::RichTextLabel>();
    body.GetRectTransform().SetSizeDelta(DESCRIPTION_SIZE);
    body.GetRectTransform().SetAnchoredPosition(DESCRIPTION_POSITION);
    body.SetAlignment(engine::HorizontalAlignment::Center, engine::VerticalAlignment::Middle);
    body.SetFontSize(DESCRIPTION_FONT_SIZE);
    // A long question in a long language is set smaller rather than spilling over.
    body.SetShrinkFloor(DESCRIPTION_FONT_SIZE * 0.6f);
    body.SetColor(ArtPalette::INK);
    body.SetRaycastTarget(false);

    // Only the two labels are wired here; the shade and the bar belong to a showing and are made
    // by Show.
    auto& dialog = root.AddComponent<AreYouSureDialog>();
    dialog._title = &titleLabel;
    dialog._description = &body;
    return root;
}

AreYouSureDialog& AreYouSureDialog::Show()
{
    engine::SceneObject& object = Object();
    ChromeTemplates::CentreOnCanvas(object);

    // The shade and the bar keep these callbacks, so they hold a handle instead of a bare pointer:
    // once the dialog is gone, Get gives null and no action is run through it.
    const engine::Handle<AreYouSureDialog> self(this);
    const std::function<void()> dismissal = MiscUtil::DismissUi(this);
    _shade = ShadeView::ShowBehind(object,
                                   [self, dismissal]
                                   {
                                       // Only phones and tablets close a dialog by a tap beside it.
                                       if (!MiscUtil::IsMobile())
                                       {
                                           return;
                                       }
                                       // A tap beside the dialog counts as the left answer. The
                                       // dismissal below runs even when there is no left action.
                                       if (AreYouSureDialog* live = self.Get();
                                           live != nullptr && live->LeftAction)
                                       {
                                           live->LeftAction();
                                       }
                                       dismissal();
                                   });
    OkCancelBottomBar* bar = OkCancelBottomBar::Create();
    _bottomBar = bar;
    // With no bar the dialog still goes up, and OnKeyPress can answer it without one.
    if (bar != nullptr)
    {
        bar->Show();
        bar->RightAction = [self]
        {
            if (AreYouSureDialog* live = self.Get())
            {
                // The shade's click is dropped before the answer is carried out, so a later tap on
                // it cannot give a second one. It has to come first, because Dismiss empties the
                // handle that leads to the shade.
                if (ShadeView* shade = live->Shade())
                {
                    shade->SetClickAction(nullptr);
                }
                live->OnOk();
            }
        };
        bar->LeftAction = [self]
        {
            if (AreYouSureDialog* live = self.Get())
            {
                if (ShadeView* shade = live->Shade())
                {
                    shade->SetClickAction(nullptr);
                }
                live->Decline();
            }
        };
    }
    // Pushed last, so that the shade and the bar are already in place if the stack turns to the
    // dialog at once.
    UiStackManager::Push(MAIN, this);
    return *this;
}

void AreYouSureDialog::OnOk()
{
    // The action runs once the dialog has left the stack, so a screen it opens goes on top of
    // whatever was under the dialog.
    const std::function<void()> action = RightAction;
    // Pop is given a channel and not a dialog, so this must run only while the dialog is on top.
    // The action was copied beforehand, so the call below does not depend on the member after the
    // pop.
    UiStackManager::Pop(MAIN);
    if (action)
    {
        action();
    }
}

// The reverse order of OnOk: the left action runs while the dialog is still on the channel, so it
// has to leave the dialog on top for the pop that follows.
void AreYouSureDialog::Decline()
{
    if (const std::function<void()> action = LeftAction)
    {
        action();
    }
    UiStackManager::Pop(MAIN);
}

void AreYouSureDialog::Dismiss()
{
    if (ShadeView* shade = Shade())
    {
        shade->Dismiss();
    }
    if (OkCancelBottomBar* bar = BottomBar())
    {
        bar->Dismiss();
    }
    // With the handles emptied, a second call finds no shade or bar to dismiss.
    _shade = nullptr;
    _bottomBar = nullptr;
    Object().SetActive(false);
}

void AreYouSureDialog::OnGainFocus()
{
    if (OkCancelBottomBar* bar = BottomBar())
    {
        bar->Object().GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    }
}

// Scaling the bar to nothing hides it while something else has the focus, yet keeps the object and
// its two actions for OnGainFocus to bring back.
void AreYouSureDialog::OnLoseFocus()
{
    if (OkCancelBottomBar* bar = BottomBar())
    {
        bar->Object().GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    }
}

// Confirm is judged by the key passed in, cancel by the keyboard manager's own state. Confirm is
// tested first, so it wins if both hold.
void AreYouSureDialog::OnKeyPress(engine::KeyCode keyCode)
{
    if (KeyboardManager::IsConfirmButton(keyCode))
    {
        OnOk();
    }
    else if (KeyboardManager::Instance().IsCancelButtonTapped())
    {
        Decline();
    }
}

// Null before Show and again after Dismiss, as is BottomBar, so callers check both.
ShadeView* AreYouSureDialog::Shade() const
{
    return _shade.Get();
}

OkCancelBottomBar* AreYouSureDialog::BottomBar() const
{
    return _bottomBar.Get();
}

engine::TextGraphic* AreYouSureDialog::Title() const
{
    return _title.Get();
}

engine::TextGraphic* AreYouSureDialog::Description() const
{
    return _description.Get();
}

} // namespace game
