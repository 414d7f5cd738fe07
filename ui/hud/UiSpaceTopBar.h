#pragma once

#include "core/View.h"
#include "engine/tween/Tween.h"

namespace game
{

// The base of the bars that hang from the top of the interface canvas: it slides the bar in
// from above to its resting place below the device's top margin and slides it out again.
class UiSpaceTopBar : public View
{
public:
    static constexpr float HEIGHT = 333.0f;
    static constexpr double SLIDE_IN_SECONDS = 0.4;
    static constexpr double SLIDE_OUT_SECONDS = 0.3;
    static constexpr float SLIDE_OUT_DISTANCE = 400.0f;

    // The y of the hidden bar, above the screen.
    float START_Y = 400.0f;
    float MARGIN = 0.0f;

    // The device preference holding the top margin, a float.
    static constexpr const char* PREF_TOP_MARGIN = "top-margin";
    // The device's top margin: 0, or -60 when the player turned it on. Start-up reads it from the
    // device's preferences; a bar comes to rest at it.
    static void SetTopMargin(float margin) { _topMargin = margin; }
    static float TopMargin() { return _topMargin; }

    // Slides in from above; returns the bar.
    virtual UiSpaceTopBar& ShowBar();
    // Slides out, then OnDismissComplete, then the bar turns off.
    virtual void DismissBar();
    virtual void OnDismissComplete() {}

    engine::TweenHandle CurrentSlide() const { return _slide; }
    bool IsSlidingOut() const { return _isSlidingOut; }

private:
    static inline float _topMargin = 0.0f;
    float _endY = 0.0f;
    engine::TweenHandle _slide;
    bool _isSlidingOut = false;
};

} // namespace game
