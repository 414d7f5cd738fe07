#pragma once

#include "engine/Handle.h"
#include "ui/chrome/UiSpaceBottomBar.h"

namespace engine
{
class SceneObject;
} // namespace engine

namespace game
{

class ShadeView;

// What a screen put up around itself goes when the screen closes: its shade fades out and its
// bottom bar slides away, each only when it is still there, and the screen forgets both.
class ScreenChrome
{
public:
    static void Dismiss(engine::Handle<ShadeView>& shade);

    template <class Bar>
    static void Dismiss(engine::Handle<ShadeView>& shade, engine::Handle<Bar>& bar)
    {
        Dismiss(shade);
        if (UiSpaceBottomBar* shown = bar.Get())
        {
            shown->Dismiss();
        }
        bar = nullptr;
    }

    // Both, and the screen turns off.
    template <class Bar>
    static void DismissAndTurnOff(engine::SceneObject& screen, engine::Handle<ShadeView>& shade,
                                  engine::Handle<Bar>& bar)
    {
        Dismiss(shade, bar);
        TurnOff(screen);
    }

    // A screen under another hides its bar until it has the focus again; no bar, nothing.
    static void ShowBar(UiSpaceBottomBar* bar, bool shown);

private:
    static void TurnOff(engine::SceneObject& screen);
};

} // namespace game
