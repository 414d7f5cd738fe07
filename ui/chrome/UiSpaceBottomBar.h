#pragma once

#include "engine/Component.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <string>

namespace game
{

// The row of buttons that slides up from below the screen while a screen or dialog is open.
// This base owns the slide in and the slide out, and the rule that guards its buttons: a
// hammered button acts once, and a bar on its way out (or hidden) takes no click at all.
class UiSpaceBottomBar : public engine::Component
{
public:
    static constexpr float WIDTH = 150.0f;
    static constexpr float HEIGHT = 0.0f;
    static constexpr double SLIDE_SECONDS = 0.3;

    // World y of the bar while it waits below the screen.
    float START_Y = -300.0f;
    // When set, both slides run in real time and ignore the game's time scale.
    bool IgnoreTimescale = false;

    // Re-parents the bar onto the interface canvas below the screen and slides it up.
    virtual UiSpaceBottomBar& Show();
    // Slides the bar down and turns it off when it is gone.
    virtual void Dismiss();

    // The slide under way, or none while the bar is idle.
    engine::TweenHandle GetCurrentAnimation() const { return _currentAnimation; }
    // Shown and not on its way out: its buttons may act.
    bool IsAcceptingClicks() const;
    void SetEndY(float endY) { _endY = endY; }
    float EndY() const { return _endY; }

    // What a click on one of the bar's buttons runs: the action, when there is one, only while
    // the bar is shown and not sliding out, and the bar's buttons together act once per
    // debounce window, so a hammered button acts once.
    void RunGuarded(const std::function<void()>& action);

private:
    float _endY = 100.0f;
    bool _isSlidingOut = false;
    engine::TweenHandle _currentAnimation;
};

} // namespace game
