/*
 * Supplies the non-template half of closing a screen: it dismisses the shade, scales the bar and
 * turns the screen off.
 */
#include "ui/chrome/ScreenChrome.h"

#include "engine/SceneObject.h"
#include "ui/chrome/ShadeView.h"

namespace game
{

void ScreenChrome::Dismiss(engine::Handle<ShadeView>& shade)
{
    if (ShadeView* shown = shade.Get())
    {
        shown->Dismiss();
    }
    // Cleared even when the shade is already gone, so a second call does nothing.
    shade = nullptr;
}

void ScreenChrome::ShowBar(UiSpaceBottomBar* bar, bool shown)
{
    if (bar != nullptr)
    {
        const float scale = shown ? 1.0f : 0.0f;
        bar->Object().GetTransform().SetLocalScale({scale, scale, scale});
    }
}

void ScreenChrome::TurnOff(engine::SceneObject& screen)
{
    screen.SetActive(false);
}

} // namespace game
