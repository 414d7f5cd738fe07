#include "ui/modes/ModeDialog.h"

#include "audio/Sounds.h"
#include "core/MiscUtil.h"
#include "core/UiStackManager.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "ui/chrome/OkCancelBottomBar.h"
#include "ui/chrome/ScreenChrome.h"
#include "ui/chrome/ShadeView.h"
#include "ui/common/KeywordHelper.h"
#include "ui/frontend/MainMenuButtons.h"
#include "ui/online/OnlineDialogParts.h"

#include <utility>

namespace game
{
namespace
{

constexpr float RAISE = 40.0f;

} // namespace

void ModeDialog::Open(std::function<void()> cancel, std::function<void()> ok,
                      std::function<void()> onShade)
{
    engine::SceneObject& object = Object();
    Scenes().GetEngine().GetTweens().Kill(object);
    // Raised a little, clear of the bar.
    OnlineDialogParts::ShowOnCanvas(object, {0.0f, RAISE, 0.0f});
    _isOpen = true;
    if (!onShade)
    {
        onShade = MiscUtil::DismissUi(this);
    }
    if (ShadeView* shade = ShadeView::ShowBehind(object, std::move(onShade)))
    {
        _shade = *shade;
    }
    const bool hasOk = static_cast<bool>(ok);
    if (OkCancelBottomBar* bar = OkCancelBottomBar::Create({}, std::move(cancel), std::move(ok)))
    {
        _bar = *bar;
        bar->Show();
        if (engine::Button* button = bar->OkButton())
        {
            button->Object().SetActive(hasOk);
        }
    }
    UiStackManager::Push(UiStackManager::MAIN_UI_CHANNEL, this);
}

void ModeDialog::OpenOverChooser(std::function<void(ModeDialog&)> onOk)
{
    const engine::Handle<ModeDialog> self(this);
    Open(
        [self]
        {
            Sounds::PlaySound(Sounds::MUTATIONMODE_EXIT);
            if (ModeDialog* live = self.Get(); live != nullptr && live->IsOpen())
            {
                UiStackManager::Pop(UiStackManager::MAIN_UI_CHANNEL);
            }
        },
        [self, onOk = std::move(onOk)]
        {
            if (ModeDialog* live = self.Get())
            {
                onOk(*live);
            }
        });
}

bool ModeDialog::IsConfirmKey(engine::KeyCode keyCode)
{
    return keyCode == engine::KeyCode::Space || keyCode == engine::KeyCode::Return ||
           keyCode == engine::KeyCode::KeypadEnter;
}

bool ModeDialog::TakeOverChooserKey(engine::KeyCode keyCode, const std::function<void()>& ok)
{
    if (IsConfirmKey(keyCode))
    {
        ok();
        return true;
    }
    if (keyCode == engine::KeyCode::Escape)
    {
        Sounds::PlaySound(Sounds::MUTATIONMODE_EXIT);
        return true;
    }
    return false;
}

void ModeDialog::Dismiss()
{
    if (!_isOpen)
    {
        return;
    }
    _isOpen = false;
    ScreenChrome::Dismiss(_shade, _bar);
    engine::SceneObject& object = Object();
    // The keyword panel opened for this dialog goes with it.
    KeywordHelper::Dismiss(&object, false);
    if (!object.IsActiveInHierarchy())
    {
        object.SetActive(false);
        return;
    }
    engine::Tweens& tweens = Scenes().GetEngine().GetTweens();
    tweens.Kill(object);
    const engine::Handle<ModeDialog> self(this);
    engine::ScaleTo(tweens, object, 0.0f, CLOSE_SECONDS)
        .SetIgnoreTimeScale()
        .OnComplete(
            [self]
            {
                // Opened again meanwhile: it stays.
                if (ModeDialog* live = self.Get(); live != nullptr && !live->_isOpen)
                {
                    live->Object().SetActive(false);
                }
            });
}

OkCancelBottomBar* ModeDialog::Bar() const
{
    return _bar.Get();
}

void ModeDialog::OnGainFocus()
{
    ScreenChrome::ShowBar(_bar.Get(), true);
}

void ModeDialog::OnLoseFocus()
{
    ScreenChrome::ShowBar(_bar.Get(), false);
}

void ModeDialog::HideMenuButtons()
{
    if (MainMenuButtons* column = MainMenuButtons::Instance();
        column != nullptr && column->Object().IsActiveSelf())
    {
        column->Dismiss();
    }
}

} // namespace game
